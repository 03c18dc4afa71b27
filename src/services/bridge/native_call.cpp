#include "services/bridge/native_call.h"

namespace services {

void CallStatic(const char* className, const char* method, const engine::NativeArgs& args,
                std::source_location where) {
    engine::RunGuarded([&] { engine::Rt().native().Call(className, method, args); }, where);
}

void CallPlugin(const char* className, const char* method, const engine::NativeArgs& args,
                std::source_location where) {
    engine::RunGuarded([&] { engine::Rt().native().Plugin(className)->Call(method, args); }, where);
}

}  // namespace services
