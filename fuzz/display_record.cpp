// A backup's display record as an edited or foreign file may hold it: reading
// never throws; what it writes reads back as it wrote it (an entry that is
// not an object once made an empty one); the configuration
// it stands for has positive sizes, a scaling from 1 to 10000 per cent,
// screens in order and as many as the record counts, and is the same when
// read from what the record writes.
#include "core/display/display_configuration.h"
#include "core/display/display_record.h"
#include "core/json/json_reader.h"
#include "fuzz_input.h"

using namespace tavrino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nlohmann::ordered_json json;
    std::string error;
    if (!parse_ordered_json(fuzz::text_of(data, size), json, error))
        return 0;
    const DisplayRecord record = DisplayRecord::from_json(json);
    const nlohmann::ordered_json written = record.to_json();
    // A screen entry that is not an object is written as an empty one: from
    // the second writing on, nothing changes.
    const DisplayRecord again = DisplayRecord::from_json(written);
    const nlohmann::ordered_json rewritten = again.to_json();
    fuzz::check(DisplayRecord::from_json(rewritten) == again, "a written record reads back otherwise");
    fuzz::check(DisplayRecord::from_json(rewritten).to_json() == rewritten, "a written record is written otherwise");

    const auto configuration = display_configuration_of(record);
    if (configuration) {
        fuzz::check(!configuration->screens.empty(), "a configuration without screens");
        if (record.monitor_count.present)
            fuzz::check(static_cast<long long>(configuration->screens.size()) == *record.monitor_count.value,
                        "a configuration whose count differs from the record's");
        for (std::size_t i = 0; i < configuration->screens.size(); ++i) {
            const ScreenShape& screen = configuration->screens[i];
            fuzz::check(screen.width > 0 && screen.height > 0, "a screen without a size");
            fuzz::check(screen.scale_percent >= 1 && screen.scale_percent <= 10000, "a scaling out of range");
            fuzz::check(i == 0 || !(screen < configuration->screens[i - 1]), "screens out of order");
        }
        fuzz::check(display_configuration_of(again) == configuration, "the written record stands for other displays");
        fuzz::check(!configuration->describe().isEmpty(), "a configuration without a description");
    }
    (void)record.primary_resolution_text();
    return 0;
}
