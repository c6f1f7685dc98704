/*
 * Keeps the shared record in a function-local static, so every caller edits the same object.
 */
#include "configuration.h"

Configuration& Configuration::Instance()
{
    static Configuration configuration;
    return configuration;
}
