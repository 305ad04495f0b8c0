/*
 * Answers management queries from scripts that a test queues beforehand, and counts connections
 * and query runs. The scripting methods fill a shared state, connect looks a namespace up in it,
 * and the connection it hands out sends its queries back to the same state. One mutex guards that
 * state, so a test can script and count while other threads query.
 */
#include "support/fake_wmi.hpp"

#include <algorithm>
#include <cctype>
#include <deque>

namespace vh::test {

using platform::wmi::QueryResult;

namespace {

// Makes the key for the namespace map, so ROOT\CIMV2 and root\cimv2 meet in one entry. Taking
// unsigned char matters because tolower is undefined for negative values.
std::string folded(std::string_view name_space) {
    std::string out(name_space);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

struct FakeWmi::State {
    struct Namespace {
        // Empty means that connecting succeeds.
        std::string connect_error;
        std::map<std::string, std::deque<QueryResult>, std::less<>> answers;
        std::map<std::string, int, std::less<>> runs;
        int connections = 0;
    };
    mutable std::mutex mutex;
    std::map<std::string, Namespace> namespaces;

    QueryResult run(const std::string& key, std::string_view wql) {
        std::lock_guard lock(mutex);
        Namespace& ns = namespaces[key];
        // Counted before the lookup, so runs of a query without a script count too.
        ++ns.runs[std::string(wql)];
        auto it = ns.answers.find(wql);
        if (it == ns.answers.end() || it->second.empty())
            return QueryResult::failure(platform::wmi::invalid_query_text(wql));
        QueryResult result = it->second.front();
        // The last answer stays in the queue: A and B queued give A, B, B and so on.
        if (it->second.size() > 1) it->second.pop_front();
        return result;
    }
};

namespace {

class FakeConnection : public platform::wmi::Connection {
public:
    FakeConnection(std::shared_ptr<FakeWmi::State> state, std::string key)
        : state_(std::move(state)), key_(std::move(key)) {}
    QueryResult query(std::string_view wql) override { return state_->run(key_, wql); }

private:
    // Shared ownership keeps the scripts alive for a connection that outlives its client.
    std::shared_ptr<FakeWmi::State> state_;
    std::string key_;
};

}  // namespace

FakeWmi::FakeWmi() : state_(std::make_shared<State>()) {}

FakeWmi& FakeWmi::open_namespace(const std::string& name_space) {
    std::lock_guard lock(state_->mutex);
    // Creating the entry is enough, since connect only refuses namespaces missing from the map.
    state_->namespaces[folded(name_space)];
    return *this;
}

FakeWmi& FakeWmi::fail_connect(const std::string& name_space, std::string error) {
    std::lock_guard lock(state_->mutex);
    state_->namespaces[folded(name_space)].connect_error = std::move(error);
    return *this;
}

FakeWmi& FakeWmi::answer(const std::string& name_space, const std::string& wql, std::vector<Row> rows) {
    std::lock_guard lock(state_->mutex);
    state_->namespaces[folded(name_space)].answers[wql].push_back(QueryResult{std::move(rows), ""});
    return *this;
}

FakeWmi& FakeWmi::fail_query(const std::string& name_space, const std::string& wql, std::string error) {
    std::lock_guard lock(state_->mutex);
    // Failures share the queue with answers, so a query can be scripted to succeed first and fail
    // afterwards.
    state_->namespaces[folded(name_space)].answers[wql].push_back(QueryResult::failure(std::move(error)));
    return *this;
}

int FakeWmi::runs(const std::string& name_space, const std::string& wql) const {
    std::lock_guard lock(state_->mutex);
    // Uses find because operator[] would create the namespace, and a mere count would then let it
    // connect.
    auto ns = state_->namespaces.find(folded(name_space));
    if (ns == state_->namespaces.end()) return 0;
    auto it = ns->second.runs.find(wql);
    return it == ns->second.runs.end() ? 0 : it->second;
}

int FakeWmi::connections(const std::string& name_space) const {
    std::lock_guard lock(state_->mutex);
    auto ns = state_->namespaces.find(folded(name_space));
    return ns == state_->namespaces.end() ? 0 : ns->second.connections;
}

platform::wmi::Connect FakeWmi::connect(std::string_view name_space) {
    std::string key = folded(name_space);
    std::lock_guard lock(state_->mutex);
    auto ns = state_->namespaces.find(key);
    if (ns == state_->namespaces.end()) return {nullptr, platform::wmi::invalid_namespace_text(name_space)};
    // Counts attempts that end in a scripted error too, but not those to a namespace without an
    // entry.
    ++ns->second.connections;
    if (!ns->second.connect_error.empty()) return {nullptr, ns->second.connect_error};
    return {std::make_unique<FakeConnection>(state_, key), ""};
}

}  // namespace vh::test
