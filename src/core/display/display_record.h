#pragma once
// The record of attached displays a backup keeps as `display_metadata`: how
// many screens, each one's name, size in physical pixels and pixel density,
// and the primary screen's resolution. The window captures it from Qt's
// screens on the GUI thread (ui/display/screens_now.h) and hands it to the
// engine with each operation; a backup's record is read back leniently, every
// member as it is found, since old or edited files may hold anything.
#include <QList>
#include <QRect>
#include <QString>
#include <QMetaType>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace tavrino {

// One screen as Qt reports it.
struct ScreenDescription {
    QString name;
    QRect geometry;  // device-independent pixels
    double device_pixel_ratio = 1.0;
};

// A member as read from a file: missing, of the expected type, or there but
// of another type (which counts against a record in some checks).
template <typename T>
struct StoredValue {
    bool present = false;
    std::optional<T> value;  // empty when missing or of another type

    StoredValue() = default;
    StoredValue(T v) : present(true), value(std::move(v)) {}
    bool malformed() const { return present && !value; }
    bool operator==(const StoredValue& other) const { return present == other.present && value == other.value; }
};

struct DisplayRecord {
    struct Screen {
        bool is_object = true;  // an entry that is not an object has nothing else
        QString name;
        StoredValue<long long> width;   // physical pixels
        StoredValue<long long> height;
        StoredValue<double> pixel_density;  // missing or null: 1
        bool operator==(const Screen& other) const;
    };

    StoredValue<long long> monitor_count;
    std::vector<Screen> screens;  // empty when `screens` is not a list
    StoredValue<QString> primary_resolution;
    bool empty = false;  // the record was null, or an empty object or list

    // The record of these screens; `primary` indexes the list.
    static DisplayRecord of_screens(const QList<ScreenDescription>& screens, int primary);
    // A backup's record, every member as found.
    static DisplayRecord from_json(const nlohmann::ordered_json& record);
    // As a backup stores it (for a record of screens, exactly the members
    // `monitor_count`, `screens` with `id`, `name`, `width`, `height`,
    // `pixel_density`, and `primary_resolution`).
    nlohmann::ordered_json to_json() const;

    // "1920x1080", or "UnknownResolution" when not known.
    QString primary_resolution_text() const;

    bool operator==(const DisplayRecord& other) const;
    bool operator!=(const DisplayRecord& other) const { return !(*this == other); }
};

// Round to the nearest integer, halves to the even neighbour.
long long round_half_even(double value);

} // namespace tavrino

Q_DECLARE_METATYPE(tavrino::DisplayRecord)
