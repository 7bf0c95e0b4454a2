/*
 * Enters the document-database, SQLite and web back-ends in the type registry, each by one call
 * that names its class.
 */
#include "service/service_types.h"

#include "engine/content/type_registry.h"
#include "service/document_store/document_db_game_service.h"
#include "service/sql_store/sqlite_game_service.h"
#include "service/web_client/web_service_client.h"

namespace quarn {

void RegisterServiceTypes() {
    Register<DocumentDbGameService>();
    Register<SQLiteGameService>();
    Register<WebServiceClient>();
}

}  // namespace quarn
