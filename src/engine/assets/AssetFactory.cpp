/*
 * Turns the raw content of a bundle entry into an asset, choosing the maker by the entry's kind.
 * Sprites, materials, animation controllers and manifests are JSON: a DocumentReader fills a plain
 * record struct, and the asset is built from that. Other kinds are made straight from the bytes or
 * text. CheckContent runs the same JSON path with a resolver that only notes the references, so
 * checking and loading apply the same rules.
 */
#include "engine/assets/AssetFactory.h"

#include "engine/anim/AnimationController.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/DocumentReader.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Template.h"
#include "engine/audio/Sound.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldTypeOf.h"
#include "sulo.CoreModule/Error.h"

namespace engine {

BOOST_DESCRIBE_ENUM(Blend, Alpha, Additive, Multiply, Opaque)

namespace {

// Deriving from Sprite::Shape lets the whole record be passed as the shape when the sprite is
// made.
struct SpriteRecord : Sprite::Shape {
    std::shared_ptr<Texture> texture;

    DAVO_FIELDS(SpriteRecord, texture, region, pivot, border, padding, pixelsPerUnit)
};

struct MaterialRecord {
    struct Parameter {
        std::string name;
        // Optional, so that a value of zero that was written differs from one that was left out.
        std::optional<float> number;
        std::optional<Vec4> vector;
        std::optional<Color> color;
        std::shared_ptr<Texture> texture;

        DAVO_FIELDS(Parameter, name, number, vector, color, texture)
    };

    std::shared_ptr<Shader> shader;
    Blend blend = Blend::Alpha;
    std::shared_ptr<Texture> texture;
    std::vector<Parameter> parameters;

    DAVO_FIELDS(MaterialRecord, shader, blend, texture, parameters)
};

struct ManifestRecord {
    std::vector<Manifest::Entry> bundles;

    DAVO_FIELDS(ManifestRecord, bundles)
};

// Fills a record from the root of the document. Fields that are not written keep the defaults of
// the struct, such as Blend::Alpha. Problems are raised only after the whole record has been read,
// so the reader can gather several of them.
template <class Record>
Record ReadRecord(DocumentReader& reader) {
    Record record;
    reader.Read(FieldTypeOf<Record>(), reader.Root()).Write(FieldTypeOf<Record>(), &record);
    reader.RaiseProblems();
    return record;
}

std::shared_ptr<Asset> MakeSprite(std::string name, DocumentReader& reader) {
    const auto record = ReadRecord<SpriteRecord>(reader);
    // Asks the JSON and not the record, whose texture is also null when the resolver had none to
    // give. A missing or null entry is an error in the content; a texture that could not be had
    // merely yields a null sprite.
    if (reader.Root().value("texture", Json()).is_null()) {
        throw sulo::Error(sulo::ErrorKind::Data, "it names no texture");
    }
    return record.texture ? std::make_shared<Sprite>(std::move(name), record.texture, record) : nullptr;
}

std::shared_ptr<Asset> MakeMaterial(std::string name, DocumentReader& reader) {
    const auto record = ReadRecord<MaterialRecord>(reader);
    auto material = std::make_shared<Material>(std::move(name), record.shader ? record.shader : Shader::Default());
    material->SetBlend(record.blend);
    material->SetMainTexture(record.texture);
    // Each value that is present is set under the one name. A parameter with a name alone sets
    // nothing.
    for (const auto& [parameter, number, vector, color, texture] : record.parameters) {
        const NameHash hash(parameter);
        if (number) material->SetFloat(hash, *number);
        if (vector) material->SetVector(hash, *vector);
        // A colour is stored as a vector of its four channels, in the order r, g, b, a.
        if (color) material->SetVector(hash, {color->r, color->g, color->b, color->a});
        if (texture) material->SetTexture(hash, texture);
    }
    return material;
}

std::shared_ptr<Asset> MakeFromRecord(AssetKind kind, std::string name, DocumentReader& reader) {
    switch (kind) {
        case AssetKind::Sprite: return MakeSprite(std::move(name), reader);
        case AssetKind::Material: return MakeMaterial(std::move(name), reader);
        case AssetKind::AnimationController:
            return std::make_shared<AnimationController>(std::move(name),
                                                         ReadRecord<AnimationController::Definition>(reader));
        case AssetKind::Manifest: return std::make_shared<Manifest>(ReadRecord<ManifestRecord>(reader).bundles);
        // CheckContent does not catch this type, so asking it about a kind such as Sound throws to
        // its caller.
        default: throw std::invalid_argument(sulo::Format("A {0} is not written in JSON", kind));
    }
}

// Two flag bytes come before the picture: the first chooses the filter, the second the wrapping,
// and any value but 0 counts as set. Bytes 1 and 0 thus give Nearest and Clamp.
std::shared_ptr<Asset> MakeTexture(std::string name, sulo::ByteView content) {
    constexpr std::size_t kFlagBytes = 2;
    if (content.size() < kFlagBytes) throw sulo::Error(sulo::ErrorKind::Data, "it holds no picture");
    return std::make_shared<Texture>(std::move(name), Picture::Decode(content.subspan(kFlagBytes)),
                                     content[0] ? Filter::Nearest : Filter::Linear,
                                     content[1] ? Wrap::Repeat : Wrap::Clamp);
}

}  // namespace

std::shared_ptr<Asset> MakeAsset(const BundleFile::Entry& entry, const AssetResolver& resolver) {
    std::string name(entry.name);
    const std::string_view text = sulo::AsText(entry.content);
    switch (entry.kind) {
        case AssetKind::Template: return std::make_shared<Template>(std::move(name), text, resolver);
        case AssetKind::Scene: return std::make_shared<SceneTemplate>(std::move(name), text, resolver);
        case AssetKind::Texture: return MakeTexture(std::move(name), entry.content);
        case AssetKind::Sound: return std::make_shared<Sound>(std::move(name), entry.content);
        case AssetKind::Shader: return std::make_shared<Shader>(std::move(name), std::string(text));
        case AssetKind::Text: return std::make_shared<DataFile>(std::move(name), entry.content);
        // Reached by the kinds written as a JSON record. Templates and scenes are given the text
        // and the resolver to read by themselves.
        default: {
            DocumentReader reader(text, resolver);
            return MakeFromRecord(entry.kind, std::move(name), reader);
        }
    }
}

// Tries out content without loading what it refers to, and reports the problems together with the
// references met on the way. The asset made in the attempt is thrown away.
ContentReport CheckContent(AssetKind kind, std::string_view json) {
    ContentReport report;
    DocumentReader reader(json, [&](const AssetReference& reference) {
        report.references.push_back(reference);
        // Null for every reference, so the makers must cope with absent parts: a sprite comes out
        // null and a material takes the default shader.
        return nullptr;
    });
    try {
        if (kind == AssetKind::Template || kind == AssetKind::Scene) {
            Blueprint::Read(kind, reader);
        } else {
            // No asset name is known here, so the words for the kind stand in for it.
            MakeFromRecord(kind, std::string(ToString(kind)), reader);
        }
    } catch (const sulo::Error& error) {
        // Either it repeats the first problem, or it is the asset's own objection to a record that was read well.
        if (reader.Problems().empty()) reader.Complain("{0}", error.what());
    }
    // Moved out last, since the handler above may still have added a complaint.
    report.problems = std::move(reader.Problems());
    return report;
}

}  // namespace engine
