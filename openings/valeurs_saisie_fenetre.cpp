/*
 * Converts the last bay entry between the file's text, a ValeursSaisieFenêtre and records keyed by
 * field name, so that a shared file can be merged value by value. FichierSaisieFenêtre chains the
 * steps both ways: text to values to records on reading, records to values to bytes on writing.
 * Only position tells the lines of the text apart, so reading and writing must keep the same
 * order.
 */
#include "openings/valeurs_saisie_fenetre.h"

#include "core/fichier_texte.h"
#include "core/nombres.h"
#include "openings/champs_ouvertures.h"
#include "openings/couleurs_menuiserie.h"

namespace {

const QString CléAllège = QStringLiteral("Allège");
const QString CléImposte = QStringLiteral("Imposte");
const QString CléCouleur = QStringLiteral("Couleur de la menuiserie");

QString Pleine(bool pleine)
{
    return pleine ? QStringLiteral("pleine") : QStringLiteral("vitrée");
}

} // namespace

ValeursSaisieFenêtre LitValeursSaisieFenêtre(const QString& contenu)
{
    ValeursSaisieFenêtre v;
    LectureSéquentielle lecture(contenu);
    QString dernier;
    // When no element is left, dernier keeps its old text: if the content stops after a 0 for the
    // allège, the imposte and the colour rank read 0 too.
    auto suivant = [&]() {
        ÉlémentLu e;
        if (lecture.élément(&e))
            dernier = e.texte;
        return dernier;
    };
    for (QString& t : v.textes)
        t = suivant();
    v.allègePleine = ArrondiPair(ValeurSaisie(suivant())) != 0;
    v.impostePleine = ArrondiPair(ValeurSaisie(suivant())) != 0;
    const qint64 rang = ArrondiPair(ValeurSaisie(suivant()));
    // The range is checked on the 64-bit rank before narrowing to int; a rank equal to the list
    // size already gives -1.
    v.couleur = rang >= 0 && rang < CouleursMenuiserie().size() ? int(rang) : -1;
    return v;
}

QByteArray OctetsValeursSaisieFenêtre(const ValeursSaisieFenêtre& v)
{
    ÉcritureSéquentielle é;
    for (const QString& t : v.textes)
        é.ligneTexte(t);
    é.ligneEntier(v.allègePleine ? 1 : 0);
    é.ligneEntier(v.impostePleine ? 1 : 0);
    é.ligneEntier(v.couleur);
    return é.octets();
}

EnregistrementsPartagés EnregistrementsSaisieFenêtre(const ValeursSaisieFenêtre& v)
{
    EnregistrementsPartagés e;
    for (int i = 0; i < SaisieBaie::Nombre; ++i)
        e << EnregistrementPartagé{ChampsBaie::Saisie(i).nom, {v.textes[std::size_t(i)]}};
    e << EnregistrementPartagé{CléAllège, {Pleine(v.allègePleine)}};
    e << EnregistrementPartagé{CléImposte, {Pleine(v.impostePleine)}};
    // For -1, value() returns an empty string instead of failing, so "no colour" is still a
    // record.
    e << EnregistrementPartagé{CléCouleur, {CouleursMenuiserie().value(v.couleur)}};
    return e;
}

ValeursSaisieFenêtre ValeursDesEnregistrements(const EnregistrementsPartagés& enregistrements)
{
    ValeursSaisieFenêtre v = LitValeursSaisieFenêtre(QString());
    const auto valeur = [&](const QString& clé) -> std::optional<QString> {
        for (const EnregistrementPartagé& e : enregistrements)
            if (e.clé == clé)
                return e.champs.value(0);
        return std::nullopt;
    };
    for (int i = 0; i < SaisieBaie::Nombre; ++i)
        if (const auto t = valeur(ChampsBaie::Saisie(i).nom))
            v.textes[std::size_t(i)] = *t;
    // Any text other than « pleine » counts as vitrée.
    if (const auto t = valeur(CléAllège))
        v.allègePleine = *t == Pleine(true);
    if (const auto t = valeur(CléImposte))
        v.impostePleine = *t == Pleine(true);
    // indexOf gives -1 for a name the list does not hold, which is the "no colour" rank.
    if (const auto t = valeur(CléCouleur))
        v.couleur = int(CouleursMenuiserie().indexOf(*t));
    return v;
}

FichierPartagéDéfauts FichierSaisieFenêtre(const QString& chemin)
{
    return FichierPartagéDéfauts::DeValeurs(
        chemin, [](const QString& contenu) { return EnregistrementsSaisieFenêtre(LitValeursSaisieFenêtre(contenu)); },
        [](const EnregistrementsPartagés& e) { return OctetsValeursSaisieFenêtre(ValeursDesEnregistrements(e)); });
}

MotsConflit MotsConflitSaisieFenêtre()
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane.");
    mots.féminin = true;
    mots.enregistrement = [](const ConflitPartagé& c) {
        return QStringLiteral("La valeur « %1 » de la dernière baie saisie").arg(c.clé);
    };
    return mots;
}
