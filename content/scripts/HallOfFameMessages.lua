-- The two messages of the hall of fame, which only this module and the server know. A message's type code is the
-- CRC32 of its class's short name, as for every message of the client.

local Request = class("DAVOHotFix.fame.NET_SIC_get_hall_of_fame")
Request.kTypeCode = HotDataObject.TypeCodeOf("NET_SIC_get_hall_of_fame")

-- Asks for the `count` roles of the highest level; the server gives at most 50.
function Request.New(count)
    return setmetatable({ dwCount = count }, Request)
end

function Request:GetTypeCode()
    return Request.kTypeCode
end

function Request:Encode(bw)
    bw:WriteInt32(self.dwCount)
end

function Request:Decode(br)
    self.dwCount = br:ReadInt32()
end

local Answer = class("DAVOHotFix.fame.NET_SIS_get_hall_of_fame")
Answer.kTypeCode = HotDataObject.TypeCodeOf("NET_SIS_get_hall_of_fame")

-- The roles come highest level first. Each is a table of the record tagHallOfFameRole's fields.
function Answer.New()
    return setmetatable({ dwErrorCode = 0, roles = {} }, Answer)
end

function Answer:GetTypeCode()
    return Answer.kTypeCode
end

local function ReadRole(br)
    return {
        dwRoleID = br:ReadInt32(),
        byClass = br:ReadByte(),
        bySex = br:ReadByte(),
        nLevel = br:ReadInt32(),
        szName = br:ReadUnicode(),
    }
end

local function WriteRole(bw, role)
    bw:WriteInt32(role.dwRoleID)
    bw:WriteByte(role.byClass)
    bw:WriteByte(role.bySex)
    bw:WriteInt32(role.nLevel)
    bw:WriteUnicode(role.szName)
end

function Answer:Decode(br)
    self.dwErrorCode = br:ReadInt32()
    self.roles = {}
    -- A count below 1 is an empty list; a count that runs past the body fails the decoding.
    for i = 1, br:ReadInt16() do
        self.roles[i] = ReadRole(br)
    end
end

function Answer:Encode(bw)
    bw:WriteInt32(self.dwErrorCode)
    bw:WriteInt16(#self.roles)
    for _, role in ipairs(self.roles) do
        WriteRole(bw, role)
    end
end
