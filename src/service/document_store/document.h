// The stored form of a record: a JSON object with the key under "_id" and the other fields under capitalised names.
#pragma once

#include "service/local/record_store.h"

namespace quarn {

std::string DocumentFieldName(std::string_view field);

/// Texts are trimmed, and left out when nothing remains. An arena score below 0 is written, and read, as 0.
std::string WriteDocument(const RecordKind& kind, const std::vector<StoredValue>& row);

/// A field that is left out reads as empty or 0. Throws `StoreError`.
std::vector<StoredValue> ReadDocument(const RecordKind& kind, std::string_view document);

}  // namespace quarn
