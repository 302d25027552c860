#include "core/stats/backup_summarizer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/json/json_reader.h"

namespace tavrino {

void BackupSummarizer::MapBuilder::reset()
{
    entries_.clear();
    if (++generation_ == 0) {  // wrapped: old stamps could match again
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        generation_ = 1;
    }
}

std::size_t BackupSummarizer::MapBuilder::slot(int name)
{
    const auto index = static_cast<std::size_t>(name);
    if (index >= stamp_.size()) {
        stamp_.resize(index + 1, 0u);
        slot_.resize(index + 1, 0);
    }
    if (stamp_[index] == generation_)
        return static_cast<std::size_t>(slot_[index]);
    stamp_[index] = generation_;
    slot_[index] = static_cast<int>(entries_.size());
    entries_.push_back({name, std::nullopt});
    return entries_.size() - 1;
}

namespace {

using json = nlohmann::json;

// Follows the parser's events with a depth count instead of a document:
// level 1 holds the top-level members (the bare icon map and `icons`,
// `description`), level 2 the members of `icons`. A value that is an array
// at an entry's level is probed for a pair of numbers.
class SummaryHandler : public nlohmann::json_sax<json> {
public:
    SummaryHandler(IconNameTable& names, BackupSummarizer::MapBuilder& bare, BackupSummarizer::MapBuilder& icons)
        : names_(names), bare_(bare), icons_(icons)
    {
        bare_.reset();
        icons_.reset();
    }

    bool object_at_top() const { return object_at_top_; }
    bool icons_seen() const { return icons_seen_; }
    bool icons_valid() const { return icons_valid_; }
    std::optional<std::string>& description() { return description_; }

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t value) override { return number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return number(value); }
    bool binary(binary_t&) override { return scalar(); }

    bool string(string_t& value) override
    {
        const bool description = depth_ == 1 && top_key_is_description_;
        const bool going_on = scalar();
        if (description)
            description_ = std::move(value);
        return going_on;
    }

    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }

    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        if (depth_ == 1) {
            top_key_is_description_ = name == "description";
            top_key_is_icons_ = name == "icons";
            entry_ = {&bare_, bare_.slot(names_.id(name))};
        } else if (depth_ == 2 && in_icons_) {
            entry_ = {&icons_, icons_.slot(names_.id(name))};
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Whether the value now starting belongs to an entry of an icon map.
    bool at_entry_level() const { return depth_ == 1 || (depth_ == 2 && in_icons_); }

    bool number(double value)
    {
        if (probe_ && depth_ == probe_depth_) {
            if (probe_count_ < 2)
                probe_values_[probe_count_] = value;
            ++probe_count_;
            return true;
        }
        return scalar();
    }

    // A value without members: ends a probed element or an entry's value.
    bool scalar()
    {
        if (depth_ == 0)
            return false;  // the top level is not an object: nothing to count
        if (probe_ && depth_ == probe_depth_) {
            probe_numeric_ = false;
            ++probe_count_;
            return true;
        }
        if (at_entry_level())
            value_of_entry(false);
        return true;
    }

    bool open(bool array)
    {
        if (static_cast<std::size_t>(depth_) >= MAX_JSON_NESTING)
            return false;  // refused as the document reader refuses it
        if (depth_ == 0) {
            if (array)
                return false;
            object_at_top_ = true;
            ++depth_;
            return true;
        }
        if (probe_ && depth_ == probe_depth_) {
            probe_numeric_ = false;  // a nested value inside a position
            ++probe_count_;
        } else if (at_entry_level()) {
            value_of_entry(!array);
            if (array) {
                probe_ = entry_;
                probe_depth_ = depth_ + 1;
                probe_count_ = 0;
                probe_numeric_ = true;
            }
        }
        ++depth_;
        return true;
    }

    bool close()
    {
        --depth_;
        if (probe_ && depth_ + 1 == probe_depth_) {
            if (probe_numeric_ && probe_count_ == 2)
                probe_.get().position = QPointF(probe_values_[0], probe_values_[1]);
            probe_ = {};
        }
        if (depth_ == 1 && in_icons_)
            in_icons_ = false;
        return true;
    }

    // A value begins for the current entry: no position unless an array
    // probe finds one; at the top level, `icons` and `description` are noted.
    void value_of_entry(bool object)
    {
        entry_.get().position.reset();
        if (depth_ != 1)
            return;
        if (top_key_is_icons_) {
            icons_seen_ = true;
            icons_.reset();  // the last `icons` wins
            icons_valid_ = object;
            in_icons_ = object;
        }
        if (top_key_is_description_)
            description_.reset();  // replaced by string() when the value is text
    }

    IconNameTable& names_;
    BackupSummarizer::MapBuilder& bare_;
    BackupSummarizer::MapBuilder& icons_;
    int depth_ = 0;
    bool object_at_top_ = false;
    bool top_key_is_description_ = false;
    bool top_key_is_icons_ = false;
    bool in_icons_ = false;
    bool icons_seen_ = false;
    bool icons_valid_ = false;
    std::optional<std::string> description_;
    // An entry by its place, as the builder's storage may move while it grows.
    struct EntryRef {
        BackupSummarizer::MapBuilder* builder = nullptr;
        std::size_t slot = 0;
        explicit operator bool() const { return builder != nullptr; }
        SnapshotEntry& get() const { return builder->at(slot); }
    };
    EntryRef entry_;
    EntryRef probe_;
    int probe_depth_ = 0;
    int probe_count_ = 0;
    bool probe_numeric_ = false;
    double probe_values_[2] = {0, 0};
};

} // namespace

std::optional<BackupSummary> BackupSummarizer::summarize(std::string_view text)
{
    SummaryHandler handler(names_, bare_, icons_);
    if (!json::sax_parse(text.begin(), text.end(), &handler) || !handler.object_at_top())
        return std::nullopt;
    BackupSummary summary;
    if (!handler.icons_seen()) {
        summary.icon_count = static_cast<qint64>(bare_.size());
        summary.snapshot = bare_.take();
        return summary;
    }
    if (handler.icons_valid()) {
        summary.icon_count = static_cast<qint64>(icons_.size());
        summary.snapshot = icons_.take();
    }
    summary.description = std::move(handler.description());
    return summary;
}

} // namespace tavrino
