#pragma once

/// The messages that the client exchanges with the login server and the game server, and the records inside them.
///
/// - NET_C2L_ and NET_L2C_ travel to and from the login server. NET_SIC_, NET_C2S_ and NET_C2G_ go to the game server,
///   and NET_SIS_, NET_S2C_ and NET_G2C_ come back. Every other type is a record that never travels alone.
/// - The servers derive a type code from the struct's name, so the spelling is part of the protocol. A field's prefix
///   says nothing reliable about its width: its type does.
/// - An error code is 0 for success. One that "names an E_Team text" is shown as the string table's E_Team_<code>.
/// - For the id of a unit, role, guild or team, 0 and -1 both mean none.
/// - A position is x, vertical, z in world units, and (x, z) is the scene's (x, y). A facing is that pair alone.
///
/// A new message needs its struct, its DAVO_MESSAGE line, and an entry in one of the lists in registry/.
namespace nolt {

class ClassList {
public:
    /// Enters every message and record into the type-code table. It must run before the first connection opens.
    static void OnRuntimeInitialize();
};

}  // namespace nolt
