#pragma once

#include "engine/core/Ref.h"
#include "net/Reply.h"

#include <memory>

/// A copy of a reply's payload that outlives the reply handler: the record of a notification, or something a panel
/// keeps. Whoever posts it owns it; observers only read it.
class NetJasonStruct : public engine::Ref {
public:
    explicit NetJasonStruct(ReplyValue payload = {});
    ~NetJasonStruct() override;

    ReplyValue value() const;

private:
    std::unique_ptr<Document> document;
};
