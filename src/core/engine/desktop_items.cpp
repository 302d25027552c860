/*
 * Reads the names and positions of desktop items by index through a list view session. Both
 * readers get names through the same check, so a name that is not valid UTF-16 ends the read with
 * an exception, while an empty one is skipped.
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

QHash<QString, int> read_item_indexes(platform::ListViewSession& session,
                                      const std::function<void(int index, int count)>& before_each)
{
    QHash<QString, int> indexes;
    // Asked once, so items added during the loop are not visited.
    const int count = session.item_count();
    for (int index = 0; index < count; ++index) {
        if (before_each)
            before_each(index, count);
        const QString name = read_item_name(session, index);
        // Of two items with the same name the later index wins: "a" at 0 and 3 gives 3.
        if (!name.isEmpty())
            indexes.insert(name, index);
    }
    return indexes;
}

void read_item_into(platform::ListViewSession& session, int index, IconMap& icons)
{
    const platform::ItemPoint point = session.item_position(index);
    const QString name = read_item_name(session, index);
    if (!name.isEmpty())
        icons.set(name, QPoint(point.x, point.y));
}


} // namespace tavrino
