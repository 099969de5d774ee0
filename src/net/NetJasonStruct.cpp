/*
 * Deep-copies a payload into its own document, so it stays readable after the parsed reply is
 * gone.
 */
#include "net/NetJasonStruct.h"

#include <rapidjson/document.h>

NetJasonStruct::NetJasonStruct(ReplyValue payload) : document{std::make_unique<Document>()} {
    // Without a payload the document stays null, and value() reads as absent.
    if (payload)
        document->CopyFrom(*payload.value, document->GetAllocator());
}

// Defined here because the header only forward-declares Document, which unique_ptr must see
// complete to delete.
NetJasonStruct::~NetJasonStruct() = default;

ReplyValue NetJasonStruct::value() const {
    return ReplyValue{*document};
}
