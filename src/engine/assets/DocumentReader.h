#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Setting.h"
#include "sulo.CoreModule/Format.h"

namespace engine {

using Json = nlohmann::json;

/// Reads one JSON document against the descriptions of fields. It goes on after a problem, so as to find them all.
class DocumentReader {
public:
    /// What only a template's reader knows: its nodes.
    class Wiring {
    public:
        virtual Setting ReadReference(const ReferenceType& type, const Json& json) = 0;
        virtual Setting ReadHandlers(const EventType& type, const Json& json) = 0;

    protected:
        ~Wiring() = default;
    };

    /// While it exists, problems are noted one level further down.
    class [[nodiscard]] Step {
    public:
        Step(DocumentReader& reader, std::string_view key);
        Step(DocumentReader& reader, std::size_t index) : Step(reader, std::to_string(index)) {}
        ~Step() { mPlace.resize(mLength); }
        Step(const Step&) = delete;

    private:
        std::string& mPlace;
        std::size_t mLength;
    };

    /// Without a resolver every asset reads as null.
    DocumentReader(std::string_view text, AssetResolver resolver);

    /// Null when the text is no usable JSON, which is then the first problem.
    const Json& Root() const { return mRoot; }

    Setting Read(const FieldType& type, const Json& json, Wiring* wiring = nullptr);
    /// `field` is what the owner lists under `key`, if anything.
    void ReadMember(Setting::Members& members, const Field* field, std::string_view key, const Json& json,
                    Wiring* wiring = nullptr);

    /// A JSON pointer to what is being read.
    const std::string& Place() const { return mPlace; }
    void SetPlace(std::string place) { mPlace = std::move(place); }

    template <class... Args>
    void Complain(std::string_view format, const Args&... args) {
        mProblems.push_back({mPlace, sulo::Format(format, args...)});
    }
    /// Complains unless it holds.
    bool Expect(bool holds, std::string_view what);

    std::vector<ContentProblem>& Problems() { return mProblems; }
    /// Raises a data Error with the first problem, if there is one.
    void RaiseProblems() const;

private:
    Setting ReadPlainValue(const ValueType& type, const Json& json);
    Setting ReadEnum(const EnumType& type, const Json& json);
    Setting ReadLayers(const Json& json);
    Setting ReadAsset(const AssetType& type, const Json& json);
    Setting ReadColor(const RecordType& type, const std::string& text);
    Setting ReadRecord(const RecordType& type, const Json& json, Wiring* wiring);
    Setting ReadList(const ListType& type, const Json& json, Wiring* wiring);

    Json mRoot;
    AssetResolver mResolver;
    std::string mPlace;
    std::vector<ContentProblem> mProblems;
};

}  // namespace engine
