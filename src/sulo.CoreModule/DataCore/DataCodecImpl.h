#pragma once

#include <bit>
#include <cstring>
#include <utility>

#include <boost/describe/members.hpp>

#include "sulo.CoreModule/DataCore/DataObject.h"
#include "sulo.CoreModule/DataCore/DataObjectExtension.h"
#include "sulo.CoreModule/DataCore/FormatExtension.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/IReadableBuffer.h"
#include "sulo.CoreModule/IWritableBuffer.h"

/// Compiles the operations of one type. It stands outside every namespace, in exactly one source file.
#define DAVO_INSTANTIATE_CODEC(Type) template struct sulo::DataCodec<Type>;

namespace sulo {
namespace codec {

static_assert(std::endian::native == std::endian::little, "numbers travel exactly as they lie in memory");

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept Number = OneOf<T, std::uint8_t, std::int16_t, char16_t, std::int32_t, std::int64_t, float>;

/// How one kind of field travels. Each specialisation has:
///   kLeastSize    its bytes on the wire while every variable array in it is empty
///   kIsVerbatim   whether its bytes in memory are its bytes on the wire
///   ExtraSize     the bytes that a value needs beyond kLeastSize
///   Write, Read, Clear, Text
template <class T>
struct Kind;

/// Fills space whose size was worked out beforehand.
class Writer {
public:
    explicit Writer(ByteSpan space) : mNext(space.data()) {}

    template <class T>
    void Write(const T& value) {
        if constexpr (Kind<T>::kIsVerbatim) {
            Copy(&value, sizeof(T));
        } else {
            Kind<T>::Write(value, *this);
        }
    }

    void Copy(const void* source, std::size_t size) {
        std::memcpy(mNext, source, size);
        mNext += size;
    }

private:
    std::uint8_t* mNext;
};

/// Reads bytes that were claimed beforehand. A message claims its least size, and each variable array that of its
/// elements: those are the only bounds checks, and a count that the bytes cannot back never makes a vector grow.
class Reader {
public:
    explicit Reader(ByteView bytes) : mNext(bytes.data()), mUnclaimed(bytes.size()) {}

    void Claim(std::size_t size) {
        if (size > mUnclaimed) FailAtEnd();
        mUnclaimed -= size;
    }

    std::size_t ClaimElements(std::size_t leastSize) {
        std::int16_t count = 0;
        Copy(&count, sizeof(count));
        if (count < 0) FailOnCount();
        Claim(count * leastSize);
        return count;
    }

    template <class T>
    void Read(T& value) {
        if constexpr (Kind<T>::kIsVerbatim) {
            Copy(&value, sizeof(T));
        } else {
            Kind<T>::Read(value, *this);
        }
    }

    void Copy(void* target, std::size_t size) {
        std::memcpy(target, mNext, size);
        mNext += size;
    }

    std::size_t Unclaimed() const { return mUnclaimed; }

private:
    [[noreturn]] static void FailAtEnd() { throw Error(ErrorKind::EndOfData, "the data ends inside a message"); }
    [[noreturn]] static void FailOnCount() { throw Error(ErrorKind::OutOfMemory, "an array has a negative count"); }

    const std::uint8_t* mNext;
    std::size_t mUnclaimed;
};

/// Lays out a record's debug text.
class RecordText {
public:
    [[gnu::noinline]] RecordText(std::string_view name, std::string_view indent) : mText(name), mFieldIndent(indent) {
        mText += "{\r\n";
        mFieldIndent += '\t';
    }

    [[gnu::noinline]] void AddLine(std::string_view name, std::string_view value) {
        mText.append(mFieldIndent).append(name).append(" = ").append(value).append(",\r\n");
    }

    /// Kept out of line, so that it is compiled once for each kind and not once for each field.
    template <class T>
    [[gnu::noinline]] void AddField(const char* name, const T& value) {
        AddLine(name, Kind<T>::Text(value, mFieldIndent));
    }

    [[gnu::noinline]] std::string Finish() {
        mFieldIndent.back() = '}';
        return mText + mFieldIndent;
    }

private:
    std::string mText;
    std::string mFieldIndent;
};

template <Number T>
struct Kind<T> {
    static constexpr std::size_t kLeastSize = sizeof(T);
    static constexpr bool kIsVerbatim = true;

    static std::size_t ExtraSize(T) { return 0; }
    static void Clear(T& value) { value = 0; }
    static std::string Text(T value, std::string_view) { return FormatExtension::ToFormatValue(value); }
};

template <>
struct Kind<bool> {
    static constexpr std::size_t kLeastSize = 1;
    static constexpr bool kIsVerbatim = false;

    static std::size_t ExtraSize(bool) { return 0; }
    static void Write(bool value, Writer& out) { out.Write<std::uint8_t>(value ? 1 : 0); }
    static void Read(bool& value, Reader& in) {
        std::uint8_t byte = 0;
        in.Read(byte);
        value = byte != 0;
    }
    static void Clear(bool& value) { value = false; }
    static std::string Text(bool value, std::string_view) { return FormatExtension::ToFormatValue(value); }
};

/// What fixed and variable arrays have in common.
template <class Element>
struct Elements {
    static std::size_t ExtraSize(std::span<const Element> elements) {
        std::size_t size = 0;
        for (const Element& element : elements) size += Kind<Element>::ExtraSize(element);
        return size;
    }

    static void Write(std::span<const Element> elements, Writer& out) {
        if constexpr (Kind<Element>::kIsVerbatim) {
            if (!elements.empty()) out.Copy(elements.data(), elements.size_bytes());
        } else {
            for (const Element& element : elements) out.Write(element);
        }
    }

    static void Read(std::span<Element> elements, Reader& in) {
        if constexpr (Kind<Element>::kIsVerbatim) {
            if (!elements.empty()) in.Copy(elements.data(), elements.size_bytes());
        } else {
            for (Element& element : elements) in.Read(element);
        }
    }

    static std::string Text(std::span<const Element> elements, [[maybe_unused]] std::string_view indent) {
        if (elements.empty()) return "null";
        if constexpr (DataObject<Element>) {
            return DataObjectExtension::ToFormatString(elements, indent);
        } else {
            return FormatExtension::ToFormatStr(elements);
        }
    }
};

template <class Element, std::size_t N>
struct Kind<std::array<Element, N>> : Elements<Element> {
    static constexpr std::size_t kLeastSize = N * Kind<Element>::kLeastSize;
    static constexpr bool kIsVerbatim = Kind<Element>::kIsVerbatim && N > 0;

    static void Clear([[maybe_unused]] std::array<Element, N>& array) {
        if constexpr (DataObject<Element>) DataObjectExtension::ClearArray(array);
    }
};

template <class Element>
struct Kind<std::vector<Element>> : Elements<Element> {
    static constexpr std::size_t kLeastSize = sizeof(std::int16_t);
    static constexpr bool kIsVerbatim = false;

    static std::size_t ExtraSize(const std::vector<Element>& vector) {
        return DataObjectExtension::WireCount(vector.size()) * Kind<Element>::kLeastSize +
               Elements<Element>::ExtraSize(vector);
    }

    static void Write(const std::vector<Element>& vector, Writer& out) {
        out.Write(static_cast<std::int16_t>(vector.size()));
        Elements<Element>::Write(vector, out);
    }

    static void Read(std::vector<Element>& vector, Reader& in) {
        vector.resize(in.ClaimElements(Kind<Element>::kLeastSize));
        Elements<Element>::Read(vector, in);
    }

    static void Clear(std::vector<Element>& vector) { vector.clear(); }
};

/// Initialises any one field of a T. It cannot stand for a base, so that the base's fields are counted one by one.
template <class T, class>
struct AnyField {
    template <class Value, class = std::enable_if_t<!std::is_base_of_v<Value, T>>>
    operator Value() const;
};

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T, class FieldList = FieldsOf<T>>
struct Record;

template <class T, template <class...> class List, class... Fields>
struct Record<T, List<Fields...>> {
    template <class Field>
    using KindOf = Kind<std::remove_cvref_t<decltype(std::declval<T>().*Field::pointer)>>;

    static constexpr std::size_t kLeastSize = (KindOf<Fields>::kLeastSize + ... + 0);
    static constexpr bool kIsVerbatim = (KindOf<Fields>::kIsVerbatim && ...) && kLeastSize == sizeof(T);

    static constexpr bool kListsEveryField = !requires { T{AnyField<T, Fields>()..., AnyField<T, void>()}; };

    static constexpr bool ListsFieldsInOrder() {
        [[maybe_unused]] const T record{};
        const std::array<const void*, sizeof...(Fields)> places{&(record.*Fields::pointer)...};
        for (std::size_t i = 1; i < places.size(); ++i) {
            if (places[i - 1] >= places[i]) return false;
        }
        return true;
    }

    static std::size_t ExtraSize([[maybe_unused]] const T& record) {
        return (KindOf<Fields>::ExtraSize(record.*Fields::pointer) + ... + 0);
    }

    static void Write([[maybe_unused]] const T& record, [[maybe_unused]] Writer& out) {
        (out.Write(record.*Fields::pointer), ...);
    }

    static void Read([[maybe_unused]] T& record, [[maybe_unused]] Reader& in) {
        (in.Read(record.*Fields::pointer), ...);
    }

    static void Clear([[maybe_unused]] T& record) { (KindOf<Fields>::Clear(record.*Fields::pointer), ...); }

    static std::string Text([[maybe_unused]] const T& record, std::string_view indent) {
        RecordText text(kShortName<T>, indent);
        (AddText<Fields>(record, text), ...);
        return text.Finish();
    }

    template <class Field>
    static void AddText([[maybe_unused]] const T& record, RecordText& text) {
        if constexpr (requires { DataObjectSecret(&record, FieldTag<Field::pointer>()); }) {
            text.AddLine(Field::name, "***");
        } else {
            text.AddField(Field::name, record.*Field::pointer);
        }
    }
};

template <DataObject T>
struct Kind<T> : Record<T> {
    static_assert(Record<T>::kListsEveryField, "DAVO_MESSAGE leaves out a field");
#ifndef __clang__  // Clang 16 does not order untyped pointers at compile time.
    static_assert(Record<T>::ListsFieldsInOrder(), "DAVO_MESSAGE must list the fields once each, as they are declared");
#endif
};

}  // namespace codec

template <DataObject T>
void DataCodec<T>::Encode(const T& object, IWritableBuffer& bw) {
    codec::Writer out(bw.WriteSpace(codec::Kind<T>::kLeastSize + codec::Kind<T>::ExtraSize(object)));
    out.Write(object);
}

template <DataObject T>
void DataCodec<T>::Decode(T& object, IReadableBuffer& br) {
    const ByteView bytes = br.GetReadableBuff();
    codec::Reader in(bytes);
    in.Claim(codec::Kind<T>::kLeastSize);
    in.Read(object);
    br.Skip(static_cast<std::ptrdiff_t>(bytes.size() - in.Unclaimed()));
}

template <DataObject T>
void DataCodec<T>::Clear(T& object) {
    codec::Kind<T>::Clear(object);
}

template <DataObject T>
std::string DataCodec<T>::ToFormatString(const T& object, std::string_view newLineIndent) {
    return codec::Kind<T>::Text(object, newLineIndent);
}

}  // namespace sulo
