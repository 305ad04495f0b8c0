#include "lib/command.hpp"

#include "lib/key_reads.hpp"

namespace vh {

const json::Value* Args::lookup(std::string_view key) const {
    note_key_read(key);
    if (payload_.is_bytes)
        refuse(key, "command " + std::string(command_) + " expected a value for key " + std::string(key) +
                        " but the IPC call used a bytes payload");
    return payload_.value.find(key);
}

void Args::refuse(std::string_view key, const std::string& reason) const {
    throw CommandError("invalid args `" + std::string(key) + "` for command `" + std::string(command_) +
                       "`: " + reason);
}

}  // namespace vh
