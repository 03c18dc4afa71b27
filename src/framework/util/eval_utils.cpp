/*
 * Evaluates a text condition to a bool in a Lua state made for that one call. Evaluate creates the
 * state and passes a Job to RunJob through a protected call, so Lua errors come back as a status
 * and leave as C++ exceptions. EvalExpression2 runs Lua text as it stands and turns those
 * exceptions into false; EvalExpression first rewrites the older syntax token by token and lets
 * them through.
 */
#include "framework/util/eval_utils.h"

#include <fmt/format.h>

#include <lua.hpp>
#include <memory>

#include "engine/runtime.h"
#include "framework/util/platform_hooks.h"
#include "framework/util/text_format.h"

namespace framework {

namespace {

constexpr size_t kMostBytes = 1 << 20;
constexpr int kMostSteps = 100'000;

// Lua's allocator callback, which keeps a running total in usedBytes. For a new block Lua passes a
// type tag as oldSize, so that counts only when block is set. The total stays within kMostBytes,
// so the subtraction cannot wrap, and a null answer to a request for memory becomes a Lua memory
// error.
void* Allocate(void* usedBytes, void* block, size_t oldSize, size_t newSize) {
    size_t& used = *static_cast<size_t*>(usedBytes);
    const size_t others = used - (block ? oldSize : 0);
    if (newSize > kMostBytes - others) return nullptr;
    used = others + newSize;
    if (newSize > 0) return std::realloc(block, newSize);
    std::free(block);
    return nullptr;
}

// Holds the values by reference, so it must not outlive the caller's map; Evaluate keeps it on its
// stack during the protected call.
struct Job {
    std::string chunk;
    const EvalUtils::Values& values;
};

// Runs in protected mode, where running out of memory is an ordinary error.
int RunJob(lua_State* lua) {
    const Job& job = *static_cast<const Job*>(lua_touserdata(lua, 1));
    luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, 1);
    for (const auto& [name, value] : job.values) {
        std::visit(
            [lua]<class T>(const T& given) {
                if constexpr (std::is_same_v<T, bool>) {
                    lua_pushboolean(lua, given);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    lua_pushlstring(lua, given.data(), given.size());
                } else {
                    // Whole numbers arrive as Lua floats too, which still equal integer literals:
                    // 5.0 == 5.
                    lua_pushnumber(lua, static_cast<double>(given));
                }
            },
            value);
        lua_setglobal(lua, name.c_str());
    }
    // Drops the job pointer and the math table, so that the count returned at the end covers only
    // the expression's results.
    lua_settop(lua, 0);
    // Mode "t" accepts source text only and refuses precompiled chunks.
    if (luaL_loadbufferx(lua, job.chunk.data(), job.chunk.size(), "=expression", "t") != LUA_OK)
        return lua_error(lua);
    // The hook first fires after kMostSteps instructions, and its error ends an endless loop.
    lua_sethook(
        lua, [](lua_State* state, lua_Debug*) { luaL_error(state, "too many steps"); }, LUA_MASKCOUNT,
        kMostSteps);
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua);
}

bool Evaluate(const std::string& expression, const EvalUtils::Values& values) {
    size_t usedBytes = 0;
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(lua_newstate(Allocate, &usedBytes),
                                                                 &lua_close);
    lua_State* lua = state.get();
    if (!lua) throw std::bad_alloc();
    Job job{"return" + expression, values};
    lua_pushcfunction(lua, RunJob);
    lua_pushlightuserdata(lua, &job);
    if (lua_pcall(lua, 1, LUA_MULTRET, 0) != LUA_OK) {
        throw std::runtime_error(lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1)
                                                                  : "the expression failed");
    }
    // No result or several, as from "1, 2", read as false. A number is true unless it is 0, though
    // Lua itself counts 0 as true; strings and nil are false.
    if (lua_gettop(lua) != 1) return false;
    return lua_type(lua, 1) == LUA_TNUMBER ? lua_tonumber(lua, 1) != 0
                                           : lua_isboolean(lua, 1) && lua_toboolean(lua, 1);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Needs a non-empty text. A quoted string comes back whole with its case kept, up to the end of
// the text if the quote is never closed; a word comes back in lower case, and any other character
// stands alone. The token is as long as the text it came from, which the caller relies on to move
// forward.
std::string NextToken(std::string_view text) {
    if (text[0] == '\'')
        return std::string(text.substr(0, std::min(text.find('\'', 1), text.size() - 1) + 1));
    for (const char* pair : {"<>", "<=", ">="}) {
        if (text.starts_with(pair)) return pair;
    }
    const size_t word = Lower(std::string(text)).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.");
    return Lower(std::string(text.substr(0, std::max<size_t>(word, 1))));
}

// The older language ignores case, and its Not reaches to the next And or Or, so it gets brackets.
std::string TranslateToLua(std::string_view formula) {
    std::string lua = " ";
    std::vector<int> openNots{0};  // at each depth of brackets
    while (!formula.empty()) {
        const std::string token = NextToken(formula);
        formula.remove_prefix(token.size());
        // Closes the brackets that earlier Nots opened at this depth: "Not a = 1 And b" becomes
        // "not( a == 1 )and b".
        if (token == "and" || token == "or" || token == ")")
            lua.append(std::exchange(openNots.back(), 0), ')');
        // The outermost count stays, so a surplus ")" cannot empty the vector; Lua then rejects
        // the text.
        if (token == ")" && openNots.size() > 1) openNots.pop_back();
        if (token == "(") openNots.push_back(0);
        if (token == "not") ++openNots.back();
        lua += token == "not" ? "not(" : token == "=" ? "==" : token == "<>" ? "~=" : token;
    }
    return lua.append(openNots.back(), ')');
}

}  // namespace

bool EvalUtils::EvalExpression2(const std::string& expression, const Values& values) try {
    return Evaluate(expression, values);
} catch (const std::exception& error) {
    platformHooks->trackEvent("EvalExpression2Error", {{"error", error.what()}});
    engine::LogInfo(std::string("EvalExpression2Error==") + error.what());
    return false;
}

bool EvalUtils::EvalExpression(const std::string& expression, const Values& values) {
    // Entered first, so that a given value named rand replaces it.
    Values columns{{"rand", engine::Rt().random().Range(0, 100)}};
    for (const auto& [name, value] : values) {
        const std::string text = std::visit([](const auto& given) { return fmt::to_string(given); }, value);
        engine::LogInfo("key=" + name + ", value=" + text);
        // Names are lowered because NextToken lowers the words of the formula; of two names that
        // differ only in case, the later in map order wins.
        columns[Lower(name)] = value;
    }
    const std::string formula =
        ReplaceAll(ReplaceAll(ReplaceAll(expression, "&&", " And "), "||", " Or "), "!", "Not ");
    return Evaluate(TranslateToLua(formula), columns);
}

}  // namespace framework
