/*
 * Stores a sidebar row's description and hashes it over the fields its equality compares.
 */
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItem.h"

namespace Lumora {

SidebarItem::SidebarItem(ImageAsset icon, QString title, std::optional<QString> matomo, ItemType type)
    : m_icon(std::move(icon)), m_title(std::move(title)), m_matomo(std::move(matomo)), m_type(type)
{
}

size_t qHash(const SidebarItem &item, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, item.icon().name());
    seed = combine(seed, item.title());
    // The marker feeds the hash before the name, so an absent name and an empty one contribute
    // different input.
    seed = combine(seed, item.matomo().has_value() ? 1 : 0);
    if (item.matomo()) {
        seed = combine(seed, *item.matomo());
    }
    return combine(seed, static_cast<quint8>(item.type()));
}

} // namespace Lumora
