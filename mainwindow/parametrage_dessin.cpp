#include "mainwindow/parametrage_dessin.h"

#include "core/grille.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "core/saisie_nombre.h"
#include "mainwindow/champs_reglages.h"
#include "mainwindow/reglages.h"

namespace {

// La ligne du message pour une valeur remplacée.
QString Remplacée(const QString& nom, const QString& lu, const QString& retenue)
{
    return QStringLiteral("Paramétrage : %1 « %2 » : la valeur retenue est %3").arg(nom, lu.trimmed(), retenue);
}

// Le texte retenu montré avec son unité (« 20 °C », « 0.20 m », « 1.00 ») ; un texte vide
// dit ce que le vide veut dire (« aucune »).
QString AvecUnité(const QString& texte, const ChampNombre& champ)
{
    if (texte.isEmpty())
        return champ.sensDuVide;
    return champ.unité.isEmpty() ? texte : texte + u' ' + champ.unité;
}

void RègleÉtanchéité(Paramétrage& p, const LigneDéfaut& l, QStringList& remplacées)
{
    Grille& g = p.FeuilleValeursParDéfaut;
    const QString lu = g.texte(l.ligne, 1);
    QString code = p.défauts.DéfautEtanchéité;
    if (MotÉtanchéité(code).isEmpty())
        code = ÉtanchéitéDeRepli;
    // Le mot, ou le code que le fichier « ParamétrageDépers.txt » écrit pour lui.
    std::optional<QString> duDessin = CodeÉtanchéité(lu);
    if (!duDessin && !MotÉtanchéité(lu.trimmed()).isEmpty())
        duDessin = lu.trimmed();
    p.valeurDuDessin[std::size_t(l.ligne)] = !lu.trimmed().isEmpty();
    if (duDessin)
        code = *duDessin;
    else if (!lu.trimmed().isEmpty())
        remplacées << Remplacée(l.libellé.trimmed(), lu, MotÉtanchéité(code));
    p.défauts.DéfautEtanchéité = code;
    g.fixeTexte(l.ligne, 1, MotÉtanchéité(code));
}

void RègleValeur(Paramétrage& p, const LigneDéfaut& l, QStringList& remplacées)
{
    Grille& g = p.FeuilleValeursParDéfaut;
    const QString lu = g.texte(l.ligne, 1);
    // Une ligne que le dessin ne tient pas garde la valeur du programme.
    const bool duProgramme = lu.trimmed().isEmpty() && l.variable;
    p.valeurDuDessin[std::size_t(l.ligne)] = !duProgramme;
    const ValeurDéfautRetenue retenue = RetientValeurParDéfaut(l, duProgramme ? p.défauts.*l.variable : lu);
    if (!duProgramme && (retenue.repli || !MêmeNombre(lu, retenue.texte)))
        remplacées << Remplacée(l.libellé.trimmed(), lu, AvecUnité(retenue.texte, *ChampsRéglages::Défaut(l.ligne)));
    g.fixeTexte(l.ligne, 1, retenue.texte);
    if (l.variable)
        p.défauts.*l.variable = retenue.texte;
}

void RègleDistance(Paramétrage& p, int i, QStringList& remplacées)
{
    QString& distance = p.distances[std::size_t(i)];
    const QString initiale = Paramétrage::DistancesInitiales()[std::size_t(i)];
    if (distance.trimmed().isEmpty()) {
        distance = initiale;
        return;
    }
    const ChampNombre champ = ChampsRéglages::Distance(i);
    const SaisieLue lue = LitSaisie(champ, distance);
    if (lue.issue == SaisieLue::Issue::Nombre) {
        distance = lue.texte;
        return;
    }
    // Un nombre de plus de décimales que la ligne n'en garde (« 0.125 », qu'un autre
    // programme a pu écrire) est arrondi à ce qu'elle garde, et dit : il n'est pas remplacé
    // par la valeur du programme.
    if (champ.décimalesMax >= 0) {
        ChampNombre sansLimite = champ;
        sansLimite.décimalesMax = -1;
        const SaisieLue nombre = LitSaisie(sansLimite, distance);
        if (nombre.issue == SaisieLue::Issue::Nombre) {
            const QString arrondie =
                FormatMasque(nombre.valeur, QStringLiteral("0.") + QString(champ.décimalesMax, u'0'));
            const SaisieLue relue = LitSaisie(champ, arrondie);
            if (relue.issue == SaisieLue::Issue::Nombre) {
                remplacées << QStringLiteral("Paramétrage : %1 « %2 » : arrondie à %3, la ligne gardant %4 décimales")
                                  .arg(champ.nom, distance.trimmed(), AvecUnité(relue.texte, champ))
                                  .arg(champ.décimalesMax);
                distance = relue.texte;
                return;
            }
        }
    }
    remplacées << Remplacée(champ.nom, distance, AvecUnité(initiale, champ));
    distance = initiale;
}

} // namespace

QStringList RègleParamétrageDuDessin(Paramétrage& p)
{
    QStringList remplacées;
    for (const LigneDéfaut& l : LignesDéfauts()) {
        if (l.ligne == ValeursDéfaut::LigneÉtanchéité)
            RègleÉtanchéité(p, l, remplacées);
        else
            RègleValeur(p, l, remplacées);
    }
    for (int i = 0; i < int(p.distances.size()); ++i)
        RègleDistance(p, i, remplacées);
    return remplacées;
}
