/*
 * Keeps a per-thread chain of KeyReads, in which only the innermost one records look-ups.
 */
#include "lib/key_reads.hpp"

#include <algorithm>

namespace vh {
namespace {

thread_local KeyReads* t_current = nullptr;

}  // namespace

KeyReads::KeyReads() : outer_(t_current) { t_current = this; }

// Nested objects must end in reverse order, on the thread that made them, or t_current is left
// pointing at a dead one.
KeyReads::~KeyReads() { t_current = outer_; }

void note_key_read(std::string_view key) {
    KeyReads* reads = t_current;
    if (!reads || std::find(reads->keys_.begin(), reads->keys_.end(), key) != reads->keys_.end()) return;
    reads->keys_.emplace_back(key);
}

}  // namespace vh
