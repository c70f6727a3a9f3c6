#pragma once

// Error numbers the forms layer raises, as the program's code expects them.
namespace zelvik::forms::form_error {
inline constexpr int InvalidProcedureCall = 5;      // e.g. the focus to a control that cannot take it
inline constexpr int NoSuchArrayElement = 340;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int CannotMoveMinimisedOrMaximised = 384;
inline constexpr int AlreadyShownCannotShowModally = 400;
inline constexpr int PropertyNotSupported = 438;
}  // namespace zelvik::forms::form_error
