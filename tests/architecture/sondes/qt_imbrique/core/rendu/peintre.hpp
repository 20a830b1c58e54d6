#pragma once
#include <QPainter>
