#include "core/json/json_text.h"

namespace tavrino {

QString json_value_text(const nlohmann::ordered_json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_null())
        return {};
    // Replace, not throw, should a string inside ever hold broken UTF-8.
    return QString::fromStdString(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace tavrino
