#include "core/json/json_reader.h"

#include <memory>
#include <string_view>
#include <vector>

#include "core/json/name_index.h"

namespace tavrino {
namespace {

using ordered_json = nlohmann::ordered_json;
using object_t = ordered_json::object_t;

// The members of one object while it is read. Kept apart from the
// document's own member list (pairs with a const name), whose growth copies
// every member value, deeply: each reallocation would copy all positions
// read so far. Here the pairs move, and the names are indexed by place.
class ObjectMembers {
public:
    // The value slot for `name`: a new member, or the earlier one of that
    // name, which keeps its place and gets the new value.
    ordered_json* slot(std::string& name)
    {
        const auto name_at = [this](std::size_t place) { return std::string_view(members_[place].first); };
        if (const auto earlier = index_.find_or_insert(name, members_.size(), name_at))
            return &members_[*earlier].second;
        return &members_.emplace_back(std::move(name), nullptr).second;
    }

    // Moves the members into `object` in their order, and starts afresh.
    void move_into(ordered_json& object)
    {
        auto& target = object.get_ref<object_t&>();
        target.reserve(members_.size());  // no reallocation: nothing is copied
        for (auto& [name, value] : members_)
            target.Container::emplace_back(std::move(name), std::move(value));
        members_.clear();
        index_.clear();
    }

private:
    std::vector<std::pair<std::string, ordered_json>> members_;
    NameIndex index_;
};

class OrderedDocumentBuilder : public nlohmann::json_sax<ordered_json> {
public:
    explicit OrderedDocumentBuilder(ordered_json& root) : root_(root) {}

    const std::string& error() const { return error_; }

    bool null() override { return place(nullptr), true; }
    bool boolean(bool value) override { return place(value), true; }
    bool number_integer(number_integer_t value) override { return place(value), true; }
    bool number_unsigned(number_unsigned_t value) override { return place(value), true; }
    bool number_float(number_float_t value, const string_t&) override { return place(value), true; }
    bool string(string_t& value) override { return place(std::move(value)), true; }
    bool binary(binary_t& value) override { return place(ordered_json::binary(std::move(value))), true; }

    bool start_object(std::size_t) override { return open(ordered_json::object()); }
    bool start_array(std::size_t) override { return open(ordered_json::array()); }

    bool key(string_t& name) override
    {
        slot_ = open_.back().members->slot(name);
        return true;
    }

    bool end_object() override
    {
        open_.back().members->move_into(*open_.back().value);
        --objects_open_;
        open_.pop_back();
        return true;
    }

    bool end_array() override
    {
        open_.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override
    {
        error_ = failure.what();
        return false;
    }

private:
    struct Open {
        ordered_json* value;
        ObjectMembers* members;  // objects only
    };

    // Puts a value where the document expects the next one. Pointers stay
    // valid: a container only grows while none of its children is open.
    ordered_json* place(ordered_json value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        ordered_json& parent = *open_.back().value;
        if (parent.is_array()) {
            parent.get_ref<ordered_json::array_t&>().push_back(std::move(value));
            return &parent.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool open(ordered_json container)
    {
        if (open_.size() >= MAX_JSON_NESTING) {
            error_ = "nesting deeper than " + std::to_string(MAX_JSON_NESTING) + " levels";
            return false;
        }
        const bool object = container.is_object();
        ordered_json* value = place(std::move(container));
        ObjectMembers* members = nullptr;
        if (object) {
            // One member list per level of objects, reused by the next object at that level.
            if (objects_open_ == member_lists_.size())
                member_lists_.push_back(std::make_unique<ObjectMembers>());
            members = member_lists_[objects_open_++].get();
        }
        open_.push_back({value, members});
        return true;
    }

    ordered_json& root_;
    std::vector<Open> open_;
    std::vector<std::unique_ptr<ObjectMembers>> member_lists_;
    std::size_t objects_open_ = 0;
    ordered_json* slot_ = nullptr;
    std::string error_;
};

} // namespace

bool parse_ordered_json(std::string_view text, nlohmann::ordered_json& document, std::string& error)
{
    document = nullptr;
    OrderedDocumentBuilder builder(document);
    if (ordered_json::sax_parse(text.begin(), text.end(), &builder))
        return true;
    error = builder.error();
    document = nullptr;
    return false;
}

void append_new_member(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value)
{
    object.get_ref<object_t&>().Container::emplace_back(std::move(key), std::move(value));
}

} // namespace tavrino
