-- The module's main class. The client calls its static methods: OnLoaded once the module is in, OnNetDispatch for
-- the messages that the module asked for, and the NPC functions that name one of them.
local Main = class("DAVOHotFix.Main")

function Main.OnLoaded()
    HotFix.Current():AddDispatchPacket(DAVOHotFix.fame.NET_SIS_get_hall_of_fame.kTypeCode)
end

-- A message of a code registered above, which none of the client's own listeners took. True takes it.
function Main.OnNetDispatch(packet)
    local fame = DAVOHotFix.fame
    if packet.msgDataTypeCode ~= fame.NET_SIS_get_hall_of_fame.kTypeCode then
        return false
    end
    -- The packet logs a body that does not decode.
    local answer = fame.NET_SIS_get_hall_of_fame.New()
    local view = fame.HallOfFameView.opened
    if packet:TryGet(answer) and view then
        view:ShowAnswer(answer)
    end
    return true
end

-- The NPC function "Hall of fame". Its parameter is empty.
function Main.OpenHallOfFame(param)
    GameUI.Instance():OpenView("HallOfFameView")
end
