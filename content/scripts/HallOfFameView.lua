-- The hall of fame: the realm's roles of the highest level, asked of the server each time the view opens. A row shows
-- a role's rank, name, class and level, and a tap on it tells the role in a tip.
local HallOfFameView = class("DAVOHotFix.fame.HallOfFameView")

-- The server gives no more than this.
local kRoleCount = 50
local kTipSeconds = 3

-- The view while it is open: the server's answer goes there.
HallOfFameView.opened = nil

local function SetText(node, path, text)
    node:Find(path):GetComponent("Label"):SetText(text)
end

function HallOfFameView:ctor(go)
    self.go = go
    self.roles = {}
    self.list = go:Find("body/roles/viewport/content"):GetComponent("ScrollItemsView")
    self.list:AddItemBinding(function(row, index, role)
        self:ShowRow(row, role)
    end)
end

function HallOfFameView:OnEnable()
    HallOfFameView.opened = self
    self:Refresh()
end

function HallOfFameView:OnDisable()
    HallOfFameView.opened = nil
end

function HallOfFameView:Refresh()
    SetText(self.go, "body/status", "Asking the realm...")
    local channel = NetManager.GameChannel()
    if channel then
        channel:SendPacket(DAVOHotFix.fame.NET_SIC_get_hall_of_fame.New(kRoleCount))
    end
end

function HallOfFameView:ShowAnswer(answer)
    if answer.dwErrorCode ~= 0 then
        SetText(self.go, "body/status", "The realm keeps its hall closed just now.")
        return
    end
    for rank, role in ipairs(answer.roles) do
        role.rank = rank
    end
    self.roles = answer.roles
    self.list:SetItems(self.roles)
    self.list.SelectedIndex = -1
    self.go:Find("body/none"):SetShown(#self.roles == 0)
    SetText(self.go, "body/status", "As of " .. os.date("!%H:%M", ServerTime.GetLocalTime()))
end

local function ClassName(role)
    return Constants.ProfNames()[role.byClass] or ""
end

function HallOfFameView:ShowRow(row, role)
    SetText(row, "rank", tostring(role.rank))
    SetText(row, "name", role.szName)
    SetText(row, "class", ClassName(role))
    SetText(row, "level", tostring(role.nLevel))
end

-- A row's tap has selected it before it gets here.
function HallOfFameView:OnRoleClicked(row)
    local role = self.roles[self.list.SelectedIndex + 1]
    if role then
        Tip.Show(string.format("No. %d: %s, level %d %s", role.rank, role.szName, role.nLevel, ClassName(role)),
            kTipSeconds)
    end
end

function HallOfFameView:OnRefreshClicked(button)
    self:Refresh()
end
