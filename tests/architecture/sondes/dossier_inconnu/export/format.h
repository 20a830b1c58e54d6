/*
 * Declares one function returning an int, without giving its body.
 */
#pragma once
int format();
