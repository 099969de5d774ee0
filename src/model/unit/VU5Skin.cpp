/*
 * Gives each skin its title and description from the language table, falling back piece by piece
 * on the built-in record; the image name comes from the record alone.
 */
#include "model/unit/VU5Skin.h"

#include "app/Engine.h"
#include "tables/data/Lookup.h"
#include "tables/data/SkinRecords.h"
#include "util/CsvTools.h"

namespace {

// The order matches both the pieces of a language row and the array from getDescribe, so one value
// indexes either.
enum Piece { Title, Description, Image };

/// A piece of the skin's row "title||description", or the built-in text where the row lacks it.
std::string translated(int skinId, Piece piece) {
    const std::vector<std::string> pieces = split(findText(textTable::Skin, skinId).value_or(""), "|");
    return piece < std::ssize(pieces) ? pieces[piece] : VU5Skin::getDescribe(skinId)[piece];
}

} // namespace

std::array<std::string, 3> VU5Skin::getDescribe(int skinId) {
    const SkinRecord* skin = findRow(skinRecords(), &SkinRecord::id, skinId);
    // Three empty strings come back for an unknown id, so callers can index the result unchecked.
    if (!skin)
        return {};
    return {std::string{skin->title}, std::string{skin->description}, std::string{skin->image}};
}

std::string VU5Skin::getTitle(int skinId) {
    return translated(skinId, Title);
}

std::string VU5Skin::getDescribe2(int skinId) {
    return translated(skinId, Description);
}

std::string VU5Skin::getImage(int skinId) {
    return getDescribe(skinId)[Image];
}
