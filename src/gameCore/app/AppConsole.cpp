/*
 * Takes a typed line apart and runs the command it names. SendCommand splits off the word after
 * the slash and hands the rest to one handler, which reaches the loading view, the in-game
 * interface, the server or the tuning values. The same splitter serves the line and the arguments
 * of "setcfg". The interface and the loading view may be absent, and then the parts that need them
 * do nothing.
 */
#include "gameCore/app/AppConsole.h"

#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/AssetBundleSceneLoader.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/session/GameMaster.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {

namespace {

bool IsBlank(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        if (!sulo::IsSpace(sulo::NextCodePoint(text, position))) return false;
    }
    return true;
}

/// "word, white space, the rest of the line": the rest may be empty, and may end in one line break, which is not its.
bool SplitWord(std::string_view text, std::string& word, std::string& rest) {
    std::size_t position = 0;
    std::size_t wordEnd = 0;
    while (position < text.size()) {
        std::size_t next = position;
        // The character is read through a separate position, so that wordEnd stays before the
        // first one that does not belong to the word.
        if (!sulo::IsWordCharacter(sulo::NextCodePoint(text, next))) break;
        position = wordEnd = next;
    }
    if (wordEnd == 0) return false;
    std::size_t restStart = wordEnd;
    while (restStart < text.size()) {
        std::size_t next = restStart;
        if (!sulo::IsSpace(sulo::NextCodePoint(text, next))) break;
        restStart = next;
    }
    // White space after the word is required even without arguments: "openui" alone is no command,
    // while "openui " is one with an empty rest.
    if (restStart == wordEnd) return false;
    std::string_view tail = text.substr(restStart);
    if (tail.ends_with('\n')) tail.remove_suffix(1);
    // A line break left inside the rest refuses the whole text, so a command spans one line.
    if (tail.find('\n') != std::string_view::npos) return false;
    // The outputs are written only once the whole text has been accepted.
    word = text.substr(0, wordEnd);
    rest = tail;
    return true;
}

}  // namespace

AppConsole& AppConsole::Instance() {
    static AppConsole console;
    return console;
}

bool AppConsole::TryParseCommand(std::string_view cmdStr, std::string& cmdType, std::string& cmdArgs) {
    if (cmdStr.starts_with('/') && SplitWord(cmdStr.substr(1), cmdType, cmdArgs)) return true;
    // A failed split leaves the outputs as they were, so values from an earlier call are cleared
    // here.
    cmdType.clear();
    cmdArgs.clear();
    return false;
}

bool AppConsole::SendCommand(std::string_view cmd) {
    std::string cmdType;
    std::string cmdArgs;
    if (!TryParseCommand(cmd, cmdType, cmdArgs)) return false;
    if (cmdType == "loadscene") {
        LoadScene(cmdArgs);
    } else if (cmdType == "openui") {
        // A blank name or a missing interface opens nothing, yet the line still counts as a
        // handled command.
        if (!IsBlank(cmdArgs) && mGameInterface) mGameInterface->OpenView(cmdArgs);
    } else if (cmdType == "gm") {
        SendGmCommand(cmdArgs);
    } else if (cmdType == "setcfg") {
        OnSetcfgCommand(cmdArgs);
    } else {
        return false;
    }
    return true;
}

void AppConsole::OnSetcfgCommand(std::string_view cmdArgs) {
    std::string var;
    std::string val;
    // A name without a value, such as "debugShowMapGrid" alone, has no white space after it and
    // ends here; with a trailing space it goes on with an empty value.
    if (!SplitWord(cmdArgs, var, val)) {
        ShowMessageInChatView("设置参数格式错误!");
        return;
    }
    // Set gives back an error text on failure and nothing on success, so a true condition is the
    // failing case.
    if (const auto error = GAMECFG::Instance().Set(var, val)) {
        ShowMessageInChatView("设置失败:" + *error);
    } else {
        ShowMessageInChatView("参数设置成功!");
        // The block display follows its level at once, not only on the next map.
        const GameScene* scene = GameScene::Current();
        if (var == "debugShowMapGrid" && scene && scene->TileMap()) scene->TileMap()->TryEnableGridDraw();
    }
}

void AppConsole::ShowMessageInChatView(std::string_view str) {
    if (mGameInterface) mGameInterface->AddChatItem(str, Constants::ESCC_System);
}

void AppConsole::LoadScene(std::string_view sceneName) {
    AppGUI* shell = AppGUI::Instance();
    // Either the shell or its view can be missing; the request is then dropped without a message.
    FadeLoadingView* view = shell ? shell->GetFadeLoadingView() : nullptr;
    if (view) view->StartLoadingTask(std::make_shared<AssetBundleSceneLoader>(std::string(sceneName)));
}

void AppConsole::SendGmCommand(std::string_view text) {
    // "/gm " with nothing after it is accepted as a command, but no message goes to the server.
    if (text.empty()) return;
    nolt::NET_SIC_gm_command command;
    sulo::CodingHelper::EncodeUnicode(text, command.szCommand);
    NetManager::Send(command);
}

}  // namespace game
