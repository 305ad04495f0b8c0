#pragma once
// The argument keys the commands run on this thread look up, while a KeyReads lives: the
// headless harness reports them, so that a test finds keys the page sends that no command reads.

#include <string>
#include <string_view>
#include <vector>

namespace vh {

class KeyReads {
public:
    KeyReads();
    ~KeyReads();
    KeyReads(const KeyReads&) = delete;
    KeyReads& operator=(const KeyReads&) = delete;

    // In the order of the first look-up, each once.
    const std::vector<std::string>& keys() const { return keys_; }

private:
    friend void note_key_read(std::string_view key);
    std::vector<std::string> keys_;
    KeyReads* outer_;
};

// Called by every argument look-up; nothing happens while no KeyReads lives on this thread.
void note_key_read(std::string_view key);

}  // namespace vh
