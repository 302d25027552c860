/*
 * Turns list-view items, addressed by index, into entries of an icon map, checking that a name is
 * well-formed UTF-16 before it is converted.
 */
#include "core/engine/desktop_items.h"

#include "core/json/exact_text.h"
#include "platform/shell_error.h"
#include "platform/utf16_text.h"

namespace tavrino {

QString read_item_name(platform::ListViewSession& session, int index)
{
    const std::u16string name = session.item_text(index);
    if (!platform::is_valid_utf16(name)) {
        throw platform::InvalidTextError("the name of item " + std::to_string(index)
                                         + " is not valid UTF-16 (unpaired surrogate)");
    }
    return text_from_utf16(name);
}

void read_item_into(platform::ListViewSession& session, int index, IconMap& icons)
{
    // Both reads come before the map is touched, so an item whose position or name throws adds no
    // entry.
    const platform::ItemPoint point = session.item_position(index);
    const QString name = read_item_name(session, index);
    if (!name.isEmpty())
        icons.set(name, QPoint(point.x, point.y));
}


} // namespace tavrino
