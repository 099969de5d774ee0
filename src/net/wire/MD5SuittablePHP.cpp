/*
 * Hashes texts and files and writes both digests through PrintMD5.
 */
#include "net/wire/MD5SuittablePHP.h"

#include "engine/io/Digest.h"

#include <fstream>

std::string MD5SuittablePHP::MD5String(std::string_view text) {
    return PrintMD5(engine::md5(text.substr(0, text.find('\0'))));
}

std::optional<std::string> MD5SuittablePHP::MD5File(const std::filesystem::path& path) {
    std::ifstream file{path, std::ios::binary};
    std::string bytes;
    char piece[1024];
    // The last read usually fails for want of bytes yet still delivers some: 1500 bytes come as
    // 1024, then 476 with a failed read, then 0, which ends the loop.
    while (file.read(piece, sizeof piece) || file.gcount() > 0)
        bytes.append(piece, file.gcount());
    if (file.bad() || !file.eof())
        return std::nullopt;
    return PrintMD5(engine::md5(bytes));
}

std::string MD5SuittablePHP::PrintMD5(std::string_view digest) {
    return engine::toHex(digest);
}
