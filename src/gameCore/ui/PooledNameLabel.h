#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
class Task;
}  // namespace engine

namespace game {

/// A role's or a guild's name, which the name cache may first have to fetch from the server: until it has come the
/// label keeps what it showed and asks again every 0.2 seconds.
class PooledNameLabel : public engine::Component {
public:
    enum class NameType : std::uint8_t { none = 0, roleName = 1, guildName = 2, stallName = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(NameType, none, roleName, guildName, stallName)

    static constexpr double kRetrySeconds = 0.2;

    void ShowName(NameType nt, std::int32_t nid);
    /// Keeps the kind of name.
    void ShowName(std::int32_t nid);
    /// Plain text instead of a name.
    void ShowNormalText(std::string_view text);
    void RefreshNameText();
    void SetColor(engine::Color c);

    NameType nameType = NameType::none;
    std::int32_t nameId = 0;
    /// The label on its own node when not set.
    engine::Ref<engine::Label> showText;

protected:
    void OnCreated() override;

private:
    void CancelRetry();
    /// showText, or else the label on its own node.
    engine::Label* ShownText();

    engine::Ref<engine::Task> mRetry;

    DAVO_FIELDS(PooledNameLabel, nameType, nameId, showText, (void(std::int32_t))ShowName, ShowNormalText);
};

}  // namespace game
