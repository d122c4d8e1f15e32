#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace game {

/// Runs the client's slash commands: a line of "/", a command word, white space and the argument text. The chat input
/// offers every line that begins with "/" to the console first; the disconnect dialogs and the settings go back to the
/// login screen with "/loadscene login", and an item of the command function runs its text. The commands are
/// "loadscene NAME" (on the shell's fade view), "openui VIEW[:PARAM]", "gm TEXT" (for the server to run) and
/// "setcfg NAME VALUE" (a tuning value); the console answers as system lines in the small chat.
class AppConsole {
public:
    /// What the console reaches of the in-game interface, which the interface's root provides while it exists:
    /// without it "openui" and the console's answers come to nothing.
    class IGameInterface {
    public:
        virtual ~IGameInterface() = default;
        /// The view's name, or the name, a colon and the view's parameter.
        virtual void OpenView(std::string_view viewNameAndParam) = 0;
        /// A line of the small chat view, when it is there.
        virtual void AddChatItem(std::string_view content, std::uint8_t channelId) = 0;
    };

    /// What the disconnect dialogs and the settings send to go back to the login screen.
    static constexpr std::string_view kBackToLogin = "/loadscene login";
    /// The longest game master command, in UTF-16 units; a longer one is cut.
    static constexpr std::size_t kMostCommandUnits = 128;

    static AppConsole& Instance();

    /// The in-game root, as it comes and goes; null for none.
    void SetGameInterface(engine::Ref<IGameInterface> gameInterface) { mGameInterface = gameInterface; }

    /// True when the line is a command that the console knows, whether or not it could be carried out.
    bool SendCommand(std::string_view cmd);
    /// Splits a command line into its word and its argument text; false, with both empty, when it is none.
    static bool TryParseCommand(std::string_view cmdStr, std::string& cmdType, std::string& cmdArgs);
    /// "NAME VALUE": sets the tuning value, and says how it went in the chat.
    void OnSetcfgCommand(std::string_view cmdArgs);
    /// A system line in the small chat view, when there is one.
    void ShowMessageInChatView(std::string_view str);

private:
    AppConsole() = default;

    void LoadScene(std::string_view sceneName);
    void SendGmCommand(std::string_view text);

    engine::Ref<IGameInterface> mGameInterface;
};

}  // namespace game
