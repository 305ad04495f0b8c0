// The process entry: puts the web process's settings into the environment,
// assembles the host (invoke key, plug-ins, dispatcher, setup step), builds the
// application context on a thread with an 8 MiB stack, builds the application
// and hands the main thread to its event loop.

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "host/app_context.hpp"
#include "host/application.hpp"
#include "host/invoke_key.hpp"
#include "host/startup_hooks.hpp"
#include "host/web_process_environment.hpp"

namespace {

constexpr int startup_failure = 101;
constexpr std::size_t context_stack_bytes = 8 * 1024 * 1024;

// std::exit runs the static destructors but does not unwind the caller's locals.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(startup_failure);
}

struct ContextJob {
    std::optional<vh::host::ApplicationContext> context;
};

// No exception may leave a thread's start routine, or the process terminates. Each one becomes an
// empty context instead, which the joining side reads as failure.
void* build_context(void* data) {
    auto* job = static_cast<ContextJob*>(data);
    try {
        job->context = vh::host::build_app_context(vh::host::embedded_assets());
    } catch (...) {
        job->context.reset();
    }
    return nullptr;
}

vh::host::ApplicationContext build_context_on_own_thread() {
    ContextJob job;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, context_stack_bytes);
    pthread_t thread;
    const int error = pthread_create(&thread, &attr, build_context, &job);
    pthread_attr_destroy(&attr);
    if (error != 0) fail(std::string("failed to create a thread with an 8 MiB stack: ") + std::strerror(error));
    pthread_setname_np(thread, "app-context");
    // The thread writes into job, which lives in this stack frame, so the join must come before
    // job is read and before this function returns.
    pthread_join(thread, nullptr);
    if (!job.context) fail("creating the generated application context failed");
    return std::move(*job.context);
}

}  // namespace

int main() {
    // Done before main starts a thread of its own, because changing the environment while another
    // thread reads it is a race.
    std::vector<std::string> web_process_variables = vh::host::set_web_process_environment();
    std::string key;
    try {
        key = vh::host::make_invoke_key();
    } catch (const std::exception& e) {
        // fail() does not return, so past this block the key is set.
        fail(std::string("failed to make the invoke key: ") + e.what());
    }
    vh::host::AppBuilder builder(std::move(key));
    builder.plugin(vh::host::make_shell_plugin(std::move(web_process_variables)))
        .plugin(vh::host::make_dialog_plugin())
        .plugin(vh::host::make_fs_plugin())
        .plugin(vh::host::make_notification_plugin());
    // Static storage keeps the dispatcher alive until the process exits, longer than main's
    // locals.
    static const vh::Dispatcher dispatcher(vh::host::startup_command_table());
    builder.invoke_handler(dispatcher).setup([] { return true; });

    vh::host::ApplicationContext context = build_context_on_own_thread();

    // Declared outside the try block because the hooks and the event loop still need it
    // afterwards.
    std::unique_ptr<vh::host::App> app;
    try {
        app = builder.build(std::move(context));
    } catch (const std::exception& e) {
        fail(std::string("running the application failed: ") + e.what());
    }
    // The hooks go in before run(), which then occupies this thread.
    vh::host::install_startup_hooks(*app);
    app->run();
}
