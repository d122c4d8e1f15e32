#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// A role, the player's own or another, now wears another title in one slot.
struct NET_SIS_role_title_change_broad {
    std::int32_t dw_role_id{};
    std::int32_t nIndex{};     // the slot, 0 to 2
    std::int32_t dwTitleID{};  // 0 or less empties the slot
};
DAVO_MESSAGE(NET_SIS_role_title_change_broad, dw_role_id, nIndex, dwTitleID);

}  // namespace nolt

namespace nolt::title {

/// One title that the role owns.
struct tagTitleData {
    std::int32_t dwTitleID{};
    std::int32_t dwTime{};  // when it was gained, as a packed server date
};
DAVO_MESSAGE(tagTitleData, dwTitleID, dwTime);

/// Asks for the titles that the role owns.
struct NET_SIC_get_role_titles {};
DAVO_MESSAGE(NET_SIC_get_role_titles);

/// The titles that the role owns.
struct NET_SIS_get_role_titles {
    std::vector<tagTitleData> byData{};
};
DAVO_MESSAGE(NET_SIS_get_role_titles, byData);

/// The role gained a title.
struct NET_SIS_net_titles {
    std::int32_t dw_title_id{};
    std::int32_t dw_time{};  // a packed server date
};
DAVO_MESSAGE(NET_SIS_net_titles, dw_title_id, dw_time);

/// The role lost a title.
struct NET_SIS_delete_title {
    std::int32_t dw_title_id{};
};
DAVO_MESSAGE(NET_SIS_delete_title, dw_title_id);

/// Sets the three titles that the role wears.
struct NET_SIC_use_role_title {
    std::array<std::int32_t, 3> u16TitleID{};  // -1 empties a slot
};
DAVO_MESSAGE(NET_SIC_use_role_title, u16TitleID);

}  // namespace nolt::title
