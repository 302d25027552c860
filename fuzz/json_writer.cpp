// The JSON writer: whatever the reader accepts is written so that reading it
// back gives an equal document, and writing that again gives the same bytes.
#include "core/json/json_equality.h"
#include "core/json/json_reader.h"
#include "core/json/json_writer.h"
#include "fuzz_input.h"

using namespace tavrino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nlohmann::ordered_json document;
    std::string error;
    if (!parse_ordered_json(fuzz::text_of(data, size), document, error))
        return 0;
    const std::string first = write_json_document(document);
    nlohmann::ordered_json again;
    fuzz::check(parse_ordered_json(first, again, error), "the written text does not parse");
    JsonEquality equal;
    fuzz::check(equal(document, again), "the written text reads back as another document");
    fuzz::check(write_json_document(again) == first, "a second write is not byte-identical");
    return 0;
}
