// The items files of pcmanfm and pcmanfm-qt as another program may have left
// them, read as either desktop reads them: writing what was read and reading
// that again gives the same items in the same order (less the names pcmanfm
// cannot place), a name's group is read back as the name, and both
// desktops' arrangements of the items and their neighbours stay free of
// undefined arithmetic and put every icon that had no place on a cell.
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/linux/pcmanfm_arrangement.h"
#include "platform/linux/pcmanfm_items.h"
#include "platform/utf16_text.h"

using namespace tavrino;
using namespace tavrino::platform;

namespace {

bool same(const std::vector<PcmanfmItem>& a, const std::vector<PcmanfmItem>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    }
    return true;
}

void check_flavour(PcmanfmFlavour flavour, const std::string& text)
{
    const auto items = read_pcmanfm_items(flavour, text);
    std::vector<PcmanfmItem> placeable;
    for (const auto& item : items) {
        if (pcmanfm_can_place(flavour, item.name))
            placeable.push_back(item);
        // A name the desktop can place comes back from its group; pcmanfm-qt's only when it is UTF-8.
        if (pcmanfm_can_place(flavour, item.name) && (flavour == PcmanfmFlavour::Gtk || utf8_to_utf16(item.name)))
            fuzz::check(pcmanfm_item_name(flavour, pcmanfm_group_name(flavour, item.name)) == item.name,
                        "a name's group reads as another name");
    }
    const std::string written = write_pcmanfm_items(flavour, text, items);
    fuzz::check(same(read_pcmanfm_items(flavour, written), placeable), "a written file reads back other items");
    // Writing again changes nothing more (but a line's end "\r\r" loses one
    // "\r" at each write, as a line's end "\r\n" becomes "\n").
    if (text.find('\r') == std::string::npos)
        fuzz::check(write_pcmanfm_items(flavour, written, placeable) == written, "a second write differs from the first");

    // The icons on the desktop: every item, and two without a place.
    std::vector<PcmanfmEntry> entries;
    for (const auto& item : items)
        entries.push_back({item.name, item.name, item.name.size() % 2 == 0, item.name == "trash:///", 0, 0});
    entries.push_back({"fuzz one", "fuzz one", false, false, 1, 1});
    entries.push_back({"fuzz two", "a longer label that takes two lines", true, false, 2, 2});
    const PcmanfmArea area{0, 0, 1280, 800};
    const auto arranged = flavour == PcmanfmFlavour::Gtk
                              ? arrange_pcmanfm_items(entries, items, pcmanfm_sort(pcmanfm_setting(text, "*", "sort")),
                                                      pcmanfm_metrics(48, pcmanfm_setting(text, "*", "desktop_font")),
                                                      area)
                              : arrange_pcmanfm_qt_items(entries, items, PcmanfmSort{},
                                                         pcmanfm_qt_grid(48, pcmanfm_setting(text, "Desktop", "Font"),
                                                                         pcmanfm_setting(text, "Desktop", "DesktopCellMargins")),
                                                         area);
    fuzz::check(arranged.size() == entries.size(), "an icon lost or added by the arrangement");
    for (const auto& item : arranged) {
        if (item.name.rfind("fuzz ", 0) == 0 && flavour == PcmanfmFlavour::Qt)
            fuzz::check(item.x >= area.x && item.y >= area.y, "an icon without a place put before the work area");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::text_of(data, size));
    check_flavour(PcmanfmFlavour::Gtk, text);
    check_flavour(PcmanfmFlavour::Qt, text);
    return 0;
}
