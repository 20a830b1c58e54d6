/*
 * Forward-declares a class, enough for pointers and references, not for objects.
 */
#pragma once
class Vue;
