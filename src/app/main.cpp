#include "app/component_types.h"

int main() {
    quarn::RegisterAllTypes();
}
