#include "ui/KeyMap.h"

#include "ui/Unit1.h"

#include <array>
#include <utility>

namespace {

using F = TForm1;

constexpr char Enter = 13;
constexpr char Escape = 27;

// Every letter here is also its button's caption letter, which takes it first.
const std::array<std::pair<char, KeyHandler>, 45> KeyBindings = {{
    {'0', &F::SpeedButton10Click}, {'1', &F::SpeedButton1Click},  {'2', &F::SpeedButton26Click},
    {'3', &F::SpeedButton2Click},  {'4', &F::SpeedButton3Click},  {'5', &F::SpeedButton5Click},
    {'6', &F::SpeedButton6Click},  {'7', &F::SpeedButton7Click},  {'8', &F::SpeedButton8Click},
    {'9', &F::SpeedButton9Click},  {'.', &F::SpeedButton12Click}, {'>', &F::SpeedButton12Click},
    {'+', &F::SpeedButton16Click}, {'-', &F::SpeedButton13Click}, {'_', &F::SpeedButton13Click},
    {'*', &F::SpeedButton14Click}, {'/', &F::SpeedButton15Click}, {'=', &F::SpeedButton20Click},
    {Enter, &F::SpeedButton20Click}, {'%', &F::SpeedButton24Click},
    {Escape, &F::SpeedButton21Click},
    {'B', &F::SpeedButton19Click}, {'b', &F::SpeedButton19Click},
    {'C', &F::SpeedButton17Click}, {'c', &F::SpeedButton17Click},
    {'E', &F::SpeedButton18Click}, {'e', &F::SpeedButton18Click},
    {'I', &F::SpeedButton25Click}, {'i', &F::SpeedButton25Click},
    {'L', &F::SpeedButton30Click}, {'l', &F::SpeedButton30Click},
    {'N', &F::SpeedButton11Click}, {'n', &F::SpeedButton11Click},
    {'Q', &F::SpeedButton22Click}, {'q', &F::SpeedButton22Click},
    {'R', &F::SpeedButton29Click}, {'r', &F::SpeedButton29Click},
    {'S', &F::SpeedButton28Click}, {'s', &F::SpeedButton28Click},
    {'V', &F::SpeedButton27Click}, {'v', &F::SpeedButton27Click},
    {'X', &F::SpeedButton4Click}, {'x', &F::SpeedButton4Click},
    {'Y', &F::SpeedButton23Click}, {'y', &F::SpeedButton23Click},
}};

} // namespace

KeyHandler HandlerForKey(char key) {
    for (const auto& [bound, handler] : KeyBindings)
        if (bound == key)
            return handler;
    return nullptr;
}
