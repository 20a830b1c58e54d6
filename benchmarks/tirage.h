#pragma once
// Suite pseudo-aléatoire fixe des bancs : le même plan à chaque exécution.

#include <QtGlobal>

class Tirage {
public:
    explicit Tirage(quint64 graine = 12345) : m_état(graine) {}

    double entre(double a, double b)
    {
        m_état = m_état * 6364136223846793005ULL + 1442695040888963407ULL;
        return a + (b - a) * double(m_état >> 11) / double(1ULL << 53);
    }

private:
    quint64 m_état;
};
