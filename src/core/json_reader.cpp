/*
 * Builds an ordered_json tree from JSON text by handling the parser's events as they come, and
 * appends members to an object without searching it first. A start event places a new container
 * and pushes it on a stack, values go into the innermost open container, and an end event pops it.
 * Each open object carries a hash index from key to position, so a repeated key is found without
 * scanning the members.
 */
#include "json_reader.h"

#include <unordered_map>
#include <vector>

namespace tavrino {
namespace {

using ordered_json = nlohmann::ordered_json;
using object_t = ordered_json::object_t;

class OrderedDocumentBuilder : public nlohmann::json_sax<ordered_json> {
public:
    explicit OrderedDocumentBuilder(ordered_json& root) : root_(root) {}

    const std::string& error() const { return error_; }

    // The comma operator discards the pointer place() returns; the true after it tells the parser
    // to go on.
    bool null() override { return place(nullptr), true; }
    bool boolean(bool value) override { return place(value), true; }
    bool number_integer(number_integer_t value) override { return place(value), true; }
    bool number_unsigned(number_unsigned_t value) override { return place(value), true; }
    bool number_float(number_float_t value, const string_t&) override { return place(value), true; }
    bool string(string_t& value) override { return place(std::move(value)), true; }
    bool binary(binary_t& value) override { return place(ordered_json::binary(std::move(value))), true; }

    bool start_object(std::size_t) override
    {
        open(place(ordered_json::object()));
        return true;
    }

    // Picks the slot the next value goes into. A repeated key keeps its first position and takes
    // its last value: {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
    bool key(string_t& name) override
    {
        auto& members = open_.back().value->get_ref<object_t&>();
        auto& index = open_.back().index;
        const auto found = index.find(name);
        if (found != index.end()) {
            // Container is the vector under the ordered map, so this indexes by position; the
            // map's own operator[] would look up a key.
            slot_ = &members.Container::operator[](found->second).second;
        } else {
            // The index entry comes first: size() is still the position the new member will get,
            // and the next line moves the name away.
            index.emplace(name, members.size());
            members.Container::emplace_back(std::move(name), nullptr);
            slot_ = &members.back().second;
        }
        return true;
    }

    bool end_object() override { return close(); }

    bool start_array(std::size_t) override
    {
        open(place(ordered_json::array()));
        return true;
    }

    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override
    {
        error_ = failure.what();
        return false;
    }

private:
    struct Open {
        // Points into the tree under root_, which owns the value.
        ordered_json* value;
        std::unordered_map<std::string, std::size_t> index;  // objects only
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
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    void open(ordered_json* value) { open_.push_back({value, {}}); }

    bool close()
    {
        open_.pop_back();
        return true;
    }

    ordered_json& root_;
    std::vector<Open> open_;
    // Set by key() and used by the place() that follows. Nested objects overwrite it, but the
    // outer object gets its own key() before its next value.
    ordered_json* slot_ = nullptr;
    std::string error_;
};

} // namespace

// On failure `document` may keep the part built before the error; `error` is written only then.
bool parse_ordered_json(std::string_view text, nlohmann::ordered_json& document, std::string& error)
{
    document = nullptr;
    OrderedDocumentBuilder builder(document);
    if (ordered_json::sax_parse(text.begin(), text.end(), &builder))
        return true;
    error = builder.error();
    return false;
}

// `object` must hold an object, or get_ref throws, and the key must be new to it, since nothing
// here looks for an existing member.
void append_new_member(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value)
{
    object.get_ref<object_t&>().Container::emplace_back(std::move(key), std::move(value));
}

} // namespace tavrino
