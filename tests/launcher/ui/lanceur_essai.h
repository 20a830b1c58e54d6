#pragma once
// Ce que partagent les essais de la fenêtre de Vestrane : les octets du fichier d'un
// registre des études, et les services d'un lanceur qui ne démarre ni n'ouvre rien.

#include "core/cp1252.h"
#include "core/processus.h"
#include "launcher/dossiers_etudes.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Les octets du registre qui tient ces études, dans cet ordre : cinq textes entre
// guillemets par étude, en Windows-1252.
inline QByteArray OctetsRegistre(const QList<QStringList>& études)
{
    QString t;
    for (const QStringList& é : études)
        for (const QString& texte : é)
            t += u'"' + texte + QStringLiteral("\"\r\n");
    return EnWindows1252(t);
}

struct LanceurMuet : LanceurProcessus {
    bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
};
struct OuvreurMuet : OuvreurDocument {
    bool ouvre(const QString&) override { return true; }
};
