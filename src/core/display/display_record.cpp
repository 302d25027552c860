/*
 * Builds display records from live screens or from stored JSON, and writes them back as JSON.
 * Reading is tolerant: a member of the wrong type does not fail but is kept as present without a
 * value, so that code using the record can tell it from a missing one. Sizes of live screens are
 * converted from device-independent to physical pixels with one shared rounding rule.
 */
#include "core/display/display_record.h"

#include <cmath>

#include "core/json/exact_text.h"

namespace tavrino {
namespace {

// Physical pixels from a geometry in device-independent pixels.
QString physical_resolution(const QRect& geometry, double ratio)
{
    return QStringLiteral("%1x%2")
        .arg(round_half_even(geometry.width() * ratio))
        .arg(round_half_even(geometry.height() * ratio));
}

// Three results are possible: absent, present with a value, and present without one, as for null,
// "2" or 2.0, since a floating-point number does not count as an integer here.
StoredValue<long long> integer_member(const nlohmann::ordered_json& object, const char* key)
{
    StoredValue<long long> stored;
    const auto found = object.find(key);
    if (found == object.end())
        return stored;
    stored.present = true;
    if (found->is_number_integer())
        stored.value = found->get<long long>();
    return stored;
}

} // namespace

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. It works for negative values
// too: -2.5 has the floor -3 and the fraction 0.5, and as -3 is odd the result is -2.
long long round_half_even(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto result = static_cast<long long>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0)))
        ++result;
    return result;
}

bool DisplayRecord::Screen::operator==(const Screen& other) const
{
    return is_object == other.is_object && name == other.name && width == other.width && height == other.height
        && pixel_density == other.pixel_density;
}

bool DisplayRecord::operator==(const DisplayRecord& other) const
{
    return monitor_count == other.monitor_count && screens == other.screens
        && primary_resolution == other.primary_resolution && empty == other.empty;
}

// `primary` is an index into `screens`; when it is out of range, or the list is empty, the
// resolution becomes "UnknownResolution" and the rest of the record is still filled.
DisplayRecord DisplayRecord::of_screens(const QList<ScreenDescription>& screens, int primary)
{
    DisplayRecord record;
    record.monitor_count = static_cast<long long>(screens.size());
    for (const ScreenDescription& screen : screens) {
        Screen entry;
        entry.name = screen.name;
        entry.width = round_half_even(screen.geometry.width() * screen.device_pixel_ratio);
        entry.height = round_half_even(screen.geometry.height() * screen.device_pixel_ratio);
        entry.pixel_density = screen.device_pixel_ratio;
        record.screens.push_back(entry);
    }
    QString resolution = QStringLiteral("UnknownResolution");
    if (!screens.isEmpty() && primary >= 0 && primary < screens.size()) {
        const ScreenDescription& screen = screens[primary];
        // A ratio of 0 counts as 1 here, as the resolution would otherwise read "0x0".
        const double ratio = screen.device_pixel_ratio == 0 ? 1.0 : screen.device_pixel_ratio;
        resolution = physical_resolution(screen.geometry, ratio);
    }
    record.primary_resolution = resolution;
    return record;
}

DisplayRecord DisplayRecord::from_json(const nlohmann::ordered_json& json)
{
    DisplayRecord record;
    // Null, {} and [] all mean that nothing was recorded and set `empty`. Any other value that is
    // not an object, such as a string, gives a record with no screens and `empty` not set by this
    // branch.
    if (json.is_null() || ((json.is_object() || json.is_array()) && json.empty())) {
        record.empty = true;
        return record;
    }
    if (!json.is_object())
        return record;
    record.monitor_count = integer_member(json, "monitor_count");
    const auto screens = json.find("screens");
    if (screens != json.end() && screens->is_array()) {
        for (const auto& entry : *screens) {
            Screen screen;
            if (!entry.is_object()) {
                // The entry keeps its place in the list, so the number of screens still matches
                // what was stored and display_configuration_of can reject the record.
                screen.is_object = false;
                record.screens.push_back(screen);
                continue;
            }
            const auto name = entry.find("name");
            if (name != entry.end() && name->is_string())
                screen.name = text_from_utf8(name->get_ref<const std::string&>());
            screen.width = integer_member(entry, "width");
            screen.height = integer_member(entry, "height");
            const auto density = entry.find("pixel_density");
            // Unlike the integer members, a null density is treated as missing, which
            // display_configuration_of reads as 100 percent. A density of another wrong type, such
            // as a string, is present without a value and rejects the screen.
            if (density != entry.end() && !density->is_null()) {
                screen.pixel_density.present = true;
                if (density->is_number())
                    screen.pixel_density.value = density->get<double>();
            }
            record.screens.push_back(screen);
        }
    }
    const auto primary = json.find("primary_resolution");
    if (primary != json.end()) {
        record.primary_resolution.present = true;
        if (primary->is_string())
            record.primary_resolution.value = text_from_utf8(primary->get_ref<const std::string&>());
    }
    return record;
}

nlohmann::ordered_json DisplayRecord::to_json() const
{
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    // Gives {}, which from_json reads as an empty record again.
    if (empty)
        return record;
    if (monitor_count.value)
        record["monitor_count"] = *monitor_count.value;
    record["screens"] = nlohmann::ordered_json::array();
    // `id` is the place in the list, not a stored value. An entry that was not an object is
    // written as {}, so the screens after it keep their numbers.
    for (std::size_t id = 0; id < screens.size(); ++id) {
        const Screen& screen = screens[id];
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        if (screen.is_object) {
            entry["id"] = id;
            entry["name"] = screen.name.toStdString();
            if (screen.width.value)
                entry["width"] = *screen.width.value;
            if (screen.height.value)
                entry["height"] = *screen.height.value;
            if (screen.pixel_density.value)
                entry["pixel_density"] = *screen.pixel_density.value;
        }
        record["screens"].push_back(entry);
    }
    record["primary_resolution"] = primary_resolution_text().toStdString();
    return record;
}

// Supplies the fallback for a resolution that is missing or not a string; to_json relies on it to
// write the member for every record that is not empty.
QString DisplayRecord::primary_resolution_text() const
{
    return primary_resolution.value ? *primary_resolution.value : QStringLiteral("UnknownResolution");
}

} // namespace tavrino
