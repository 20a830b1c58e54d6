/*
 * Maintains the file of floors chosen for studies, a run of text records of fixed length, and the
 * choice list filled from it. For sharing, a record becomes a key made of its three names, with
 * its raw layer lines as fields. EcritPlanchersIni builds this window's selection from the file's
 * base and the ticked tree, has the shared file merge and save it, then refills the list from the
 * outcome. RechoisitPlanchers takes a shorter path: it adds floors found by name and removes none.
 */
#include "floorheating/planchers_ini.h"

#include "core/dossier_programme.h"
#include "core/fichier_grille.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/question_fusion.h"
#include "floorheating/bibliotheque_planchers.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"

#include <QFile>

#include <algorithm>
#include <optional>

QString EnregistrementPlanchersIni::nom() const
{
    // Drops the four characters of ".txt": "Dalle.txt" gives "Dalle". The lower bound matters
    // because `left` with a negative count would return the whole text, so a name under four
    // characters gives an empty one.
    return fichier.left(std::max<qsizetype>(fichier.size() - 4, 0));
}

QList<QStringList> EnregistrementPlanchersIni::couches() const
{
    QList<QStringList> r;
    for (const QString& l : lignes)
        r << CellulesLigneTabulée(l, FeuilleCouches::Colonnes);
    return r;
}

QList<EnregistrementPlanchersIni> LitPlanchersIni(const QByteArray& octets)
{
    QList<EnregistrementPlanchersIni> r;
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QStringList éléments;
    ÉlémentLu e;
    // Records are recognised by counting alone, with no separator. Elements left over at the end
    // never complete a record and are dropped here; FichierPlanchersIni counts them itself so that
    // it can refuse such a file.
    while (lecture.élément(&e)) {
        éléments << e.texte;
        if (éléments.size() == LignesEnregistrementPlanchersIni) {
            EnregistrementPlanchersIni en;
            en.position = éléments.at(0);
            en.revêtement = éléments.at(1);
            en.fichier = éléments.at(2);
            en.lignes = éléments.mid(3);
            r << en;
            éléments.clear();
        }
    }
    return r;
}

QList<EnregistrementPlanchersIni> LitPlanchersIniDossierProgramme()
{
    QByteArray octets;
    // A file that can't be read gives the same empty list as a file without records; the caller
    // can't tell the two apart.
    if (!LitFichier(DossierProgramme::chemin(QStringLiteral("\\Planchers.ini")), &octets))
        return {};
    return LitPlanchersIni(octets);
}

QByteArray OctetsPlanchersIni(const QList<EnregistrementPlanchersIni>& enregistrements)
{
    ÉcritureSéquentielle e;
    for (const EnregistrementPlanchersIni& en : enregistrements) {
        // The order must mirror LitPlanchersIni: three names, then the layer lines. Since the
        // reader only counts, a record with one line too few or too many would shift every record
        // after it.
        e.ligneTexte(en.position).ligneTexte(en.revêtement).ligneTexte(en.fichier);
        // Une ligne de couches garde ses « $$$ » ; un guillemet resté nu (ligne d'un fichier
        // de revêtement écrite sans guillemets) finirait le texte : il s'écrit « $$$ » aussi,
        // ce qui ne change pas les textes des cases.
        for (const QString& l : en.lignes)
            e.ligneTexte(TexteVersFichier(l));
    }
    return e.octets();
}

void RemplitTypesPlancherChauffant(const QList<EnregistrementPlanchersIni>& enregistrements, ListeChoix& liste)
{
    // The list is rebuilt from nothing, so the previous choice is lost and the first floor becomes
    // the current one. With no records the list stays empty and nothing is chosen.
    liste.vide();
    for (const EnregistrementPlanchersIni& en : enregistrements)
        liste.ajoute(en.nom());
    if (liste.nombre() > 0)
        liste.choisit(0);
}

QString RésultatPlanchersIni::message() const
{
    // The rejected floors come first, then the error, since both can occur in the same save. The
    // text is empty when there is neither.
    QStringList parties;
    if (!écartés.isEmpty()) {
        parties << QStringLiteral("Ces planchers cochés ne sont pas retenus pour l'étude : leur fichier est "
                                  "absent, vide ou incomplet. Cliquer sur un plancher enregistre ses couches.")
                << QStringLiteral("- ") + écartés.join(QStringLiteral("\n- "));
    }
    if (!erreur.isEmpty())
        parties << erreur;
    return parties.join(u'\n');
}

namespace {

// L'enregistrement du plancher `id` de l'arbre, d'après son fichier de revêtement ; rien
// quand il ne peut pas en faire un (fichier absent, vide ou incomplet, nom impossible à
// écrire).
std::optional<EnregistrementPlanchersIni> EnregistrementDuPlancher(const ArbrePlanchers& arbre, IdNoeud id,
                                                                   const QString& dossierBibliothèque)
{
    const QStringList noms = arbre.noms(id);
    // A floor's path is exactly position, covering, floor. A node still bearing the default name
    // for a new floor is not taken as a record.
    if (noms.size() != 3 || noms.at(2) == TextesArbre::NouveauPlancher)
        return std::nullopt;
    // All three names are written as texts in the file, where a quotation mark would end the text
    // early and upset the count of elements.
    for (const QString& n : noms)
        if (n.contains(u'"'))
            return std::nullopt;
    const std::optional<QString> chemin = BibliothèquePlanchers::Chemin(
        dossierBibliothèque, {noms.at(0), noms.at(1), noms.at(2) + QStringLiteral(".txt")});
    QByteArray octets;
    if (!chemin || !LitFichier(*chemin, &octets))
        return std::nullopt;
    const QStringList lignes = LignesBrutesRevêtement(octets);
    // This also rejects an empty file. The count matters because the lines go into a record whose
    // length the reader takes for granted.
    if (lignes.size() < FeuilleCouches::NombreLignesCouches)
        return std::nullopt;
    return EnregistrementPlanchersIni{noms.at(0), noms.at(1), noms.at(2) + QStringLiteral(".txt"), lignes};
}

QString Désignation(const ArbrePlanchers& arbre, IdNoeud id)
{
    const QStringList noms = arbre.noms(id);
    return noms.value(1) + QStringLiteral(" / ") + noms.value(2);
}

// Les enregistrements des planchers cochés de l'arbre, d'après leurs fichiers de
// revêtement ; ceux qui ne peuvent pas en faire un sont nommés dans `écartés`.
QList<EnregistrementPlanchersIni> EnregistrementsCochés(const ArbrePlanchers& arbre,
                                                        const QString& dossierBibliothèque, QStringList& écartés)
{
    QList<EnregistrementPlanchersIni> enregistrements;
    for (IdNoeud id : arbre.planchersCochés()) {
        // A ticked node whose path is not three names is passed over without being reported;
        // `écartés` receives only floors whose record could not be built.
        if (arbre.noms(id).size() != 3)
            continue;
        if (const std::optional<EnregistrementPlanchersIni> e = EnregistrementDuPlancher(arbre, id, dossierBibliothèque))
            enregistrements << *e;
        else
            écartés << Désignation(arbre, id);
    }
    return enregistrements;
}

} // namespace

QString CléPlanchersIni(const QString& position, const QString& revêtement, const QString& fichier)
{
    // The backslash is what PlanchersIniDepuis splits on to recover the names, so a name
    // containing one would not survive the round trip. The file part keeps its ".txt".
    return position + u'\\' + revêtement + u'\\' + fichier;
}

EnregistrementsPartagés EnregistrementsPlanchersIni(const QList<EnregistrementPlanchersIni>& planchers)
{
    EnregistrementsPartagés r;
    r.reserve(planchers.size());
    // One raw layer line is one field, so two different cells changed in the same layer fall in
    // the same field here, unlike in the floor's own file, where each typed cell is a field.
    for (const EnregistrementPlanchersIni& e : planchers)
        r << EnregistrementPartagé{CléPlanchersIni(e.position, e.revêtement, e.fichier), e.lignes};
    return r;
}

QList<EnregistrementPlanchersIni> PlanchersIniDepuis(const EnregistrementsPartagés& enregistrements)
{
    QList<EnregistrementPlanchersIni> r;
    r.reserve(enregistrements.size());
    for (const EnregistrementPartagé& e : enregistrements) {
        // `value` gives an empty name for a part missing from the key, instead of reading past the
        // end of the list.
        const QStringList noms = e.clé.split(u'\\');
        r << EnregistrementPlanchersIni{noms.value(0), noms.value(1), noms.value(2), e.champs};
    }
    return r;
}

FichierPartagé FichierPlanchersIni(const QString& chemin)
{
    return FichierPartagé(
        chemin,
        [](const QByteArray& octets, QString* raison) -> std::optional<EnregistrementsPartagés> {
            // Chaque élément du fichier est compté : un dernier plancher coupé ne se perd pas
            // dans une réécriture.
            LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
            ÉlémentLu e;
            qsizetype éléments = 0;
            while (lecture.élément(&e))
                ++éléments;
            // An empty file leaves a remainder of 0 and gives an empty set of records, not a
            // failure.
            if (const qsizetype reste = éléments % LignesEnregistrementPlanchersIni; reste != 0) {
                if (raison)
                    *raison = QStringLiteral("son dernier plancher est coupé après %1 lignes sur %2")
                                  .arg(reste)
                                  .arg(LignesEnregistrementPlanchersIni);
                return std::nullopt;
            }
            return EnregistrementsPlanchersIni(LitPlanchersIni(octets));
        },
        [](const EnregistrementsPartagés& e) { return OctetsPlanchersIni(PlanchersIniDepuis(e)); });
}

QString CléPlancherArbre(const ArbrePlanchers& arbre, IdNoeud id)
{
    const QStringList noms = arbre.noms(id);
    // An empty key means that the node is not a floor with a full path, and SélectionIci skips it.
    if (arbre.genre(id) != GenreNoeud::Plancher || noms.size() != 3)
        return {};
    // The extension must be added just as in EnregistrementDuPlancher, otherwise the keys of the
    // tree would match none of those read from the file.
    return CléPlanchersIni(noms.at(0), noms.at(1), noms.at(2) + QStringLiteral(".txt"));
}

EnregistrementsPartagés SélectionIci(const EnregistrementsPartagés& base, const ArbrePlanchers& arbre,
                                     const QString& dossierBibliothèque, const ChangementsSélection& changements,
                                     QStringList* écartés)
{
    // Les planchers cochés, dans l'ordre de l'arbre, par leur clé.
    QStringList cochés;
    // `cochés` and `ids` run in parallel: index k is the same floor in both, so they are only ever
    // filled together. When two nodes have the same key, the first one stands for both.
    QList<IdNoeud> ids;
    for (IdNoeud id : arbre.planchersCochés()) {
        const QString clé = CléPlancherArbre(arbre, id);
        if (!clé.isEmpty() && !cochés.contains(clé)) {
            cochés << clé;
            ids << id;
        }
    }
    // L'enregistrement d'un plancher coché, d'après son fichier sur le disque.
    const auto refait = [&](qsizetype k) -> std::optional<EnregistrementPartagé> {
        const std::optional<EnregistrementPlanchersIni> e = EnregistrementDuPlancher(arbre, ids.at(k), dossierBibliothèque);
        if (!e)
            return std::nullopt;
        // Going through the same conversion as the base gives the rebuilt record a key of the same
        // form. The list holds one record, so `first` is valid.
        return EnregistrementsPlanchersIni({*e}).first();
    };

    EnregistrementsPartagés ici;
    // Starting from the base keeps its order and its unknown records. With base A, B, C, ticked A,
    // D and A, B ticked at opening: A stays, B was unticked here and goes, C stays because this
    // window never had it ticked. D is then placed after A, giving A, D, C.
    for (const EnregistrementPartagé& e : base) {
        const qsizetype k = cochés.indexOf(e.clé);
        // Décoché (ou supprimé, ou renommé) ici.
        if (k < 0 && changements.cochésÀLOuverture.contains(e.clé))
            continue;
        // A floor whose layers were written here is read again from its own file. If that fails,
        // the base record is kept as it stands, so a floor still ticked doesn't drop out of the
        // selection.
        if (k >= 0 && changements.écrits.contains(e.clé)) {
            if (const std::optional<EnregistrementPartagé> r = refait(k)) {
                ici << *r;
                continue;
            }
        }
        ici << e;
    }
    // Les planchers cochés depuis l'ouverture : après le plancher coché qui les précède dans
    // l'arbre, sinon avant celui qui les suit.
    for (qsizetype k = 0; k < cochés.size(); ++k) {
        const QString& clé = cochés.at(k);
        // The search runs again at each call because the insertions below move the records; a
        // stored position or iterator would no longer hold.
        const auto présent = [&ici](const QString& c) {
            return std::find_if(ici.cbegin(), ici.cend(), [&c](const EnregistrementPartagé& e) { return e.clé == c; });
        };
        if (présent(clé) != ici.cend())
            continue;
        const std::optional<EnregistrementPartagé> r = refait(k);
        // Only newly ticked floors are reported here; a floor already in `ici` was skipped above,
        // even if its file can no longer be read.
        if (!r) {
            if (écartés)
                *écartés << Désignation(arbre, ids.at(k));
            continue;
        }
        // With A, B, C ticked and only C in `ici`: A has nothing before it and goes in at 0, ahead
        // of C; B then finds A at 0 and goes in at 1, giving A, B, C. Floors inserted earlier in
        // the loop thus serve as marks for later ones.
        qsizetype place = -1;
        for (qsizetype avant = k - 1; avant >= 0 && place < 0; --avant)
            if (const auto it = présent(cochés.at(avant)); it != ici.cend())
                place = (it - ici.cbegin()) + 1;
        for (qsizetype après = k + 1; après < cochés.size() && place < 0; ++après)
            if (const auto it = présent(cochés.at(après)); it != ici.cend())
                place = it - ici.cbegin();
        // With no ticked neighbour present on either side, the record goes to the end.
        ici.insert(place < 0 ? ici.size() : place, *r);
    }
    return ici;
}

RéponseConflit RéponseSélectionPlanchers(Messages& messages)
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane");
    mots.enregistrement = [](const ConflitPartagé& c) {
        // The key is the only source of the names here: part 1 is the covering, part 2 the file,
        // shown without its extension as in `nom`.
        const QStringList noms = c.clé.split(u'\\');
        const QString fichier = noms.value(2);
        return QStringLiteral("Le plancher « %1 » (revêtement « %2 ») choisi pour les études")
            .arg(fichier.left(std::max<qsizetype>(fichier.size() - 4, 0)), noms.value(1));
    };
    const RéponseConflit question = QuestionConflitParMessages(messages, mots);
    return [question](const ConflitPartagé& c) {
        // Two versions of the same layer line are answered with true and no question; the other
        // kinds of conflict go on to the person.
        return c.genre == ConflitPartagé::Genre::MêmeChamp || question(c);
    };
}

RésultatPlanchersIni EcritPlanchersIni(FichierPartagé& fichier, const ArbrePlanchers& arbre,
                                       const QString& dossierBibliothèque, const ChangementsSélection& changements,
                                       ListeChoix& typesPlancher, const RéponseConflit& réponse)
{
    RésultatPlanchersIni r;
    // The base is read only if there is none yet: reading again would replace the state against
    // which this window's ticks are compared. If reading fails, the error is returned and neither
    // the file nor the list is touched.
    if (!fichier.aUneBase() && !fichier.lit(nullptr, &r.erreur))
        return r;
    const EnregistrementsPartagés ici =
        SélectionIci(fichier.base(), arbre, dossierBibliothèque, changements, &r.écartés);
    const FichierPartagé::Issue issue = fichier.enregistre(ici, réponse);
    r.réussi = issue.réussi;
    r.écrit = issue.écrit;
    r.erreur = issue.erreur;
    // The list shows the records that came out of the save, which may differ from `ici` after a
    // merge. On failure it keeps its previous content.
    if (issue.réussi)
        RemplitTypesPlancherChauffant(PlanchersIniDepuis(issue.enregistrements), typesPlancher);
    return r;
}

RésultatRechoixPlanchers RechoisitPlanchers(const QStringList& noms, const QString& dossierBibliothèque,
                                            const QString& cheminIni, ListeChoix& typesPlancher)
{
    RésultatRechoixPlanchers r;
    QByteArray avant;
    // A file that can't be read counts as no floor chosen yet; the names then all have to be found
    // in the library.
    const QList<EnregistrementPlanchersIni> choisis =
        LitFichier(cheminIni, &avant) ? LitPlanchersIni(avant) : QList<EnregistrementPlanchersIni>();
    const auto choisi = [&choisis](const QString& nom) {
        return std::any_of(choisis.begin(), choisis.end(),
                           [&nom](const EnregistrementPlanchersIni& e) { return e.nom() == nom; });
    };

    // Les planchers nommés qui ne sont pas encore choisis : le premier de ce nom dans
    // l'arbre de la bibliothèque.
    ArbrePlanchers arbre;
    // This tree is local: the ticks placed below serve to collect the records and don't touch the
    // tree of any window.
    arbre.construit(dossierBibliothèque);
    for (const QString& nom : noms) {
        // The second test keeps a name given twice from being listed twice as absent. One already
        // chosen is left alone, so its record is not refreshed from its file.
        if (choisi(nom) || r.absents.contains(nom))
            continue;
        const QList<NoeudPlancher>& noeuds = arbre.noeuds();
        const auto trouvé = std::find_if(noeuds.begin(), noeuds.end(), [&](const NoeudPlancher& n) {
            return arbre.genre(n.id) == GenreNoeud::Plancher && n.texte == nom;
        });
        if (trouvé == noeuds.end())
            r.absents << nom;
        else
            arbre.fixeCoche(trouvé->id, true);
    }
    const QList<EnregistrementPlanchersIni> ajoutés = EnregistrementsCochés(arbre, dossierBibliothèque, r.écriture.écartés);
    // Nothing to add counts as success without opening the file for writing, even when names were
    // absent or rejected; the caller learns of those from `absents` and `écartés`.
    if (ajoutés.isEmpty()) {
        r.écriture.réussi = true;
        RemplitTypesPlancherChauffant(choisis, typesPlancher);
        return r;
    }
    // Les planchers trouvés, ajoutés à ce que le fichier tient au moment de l'écrire.
    FichierPartagé fichier = FichierPlanchersIni(cheminIni);
    EnregistrementsPartagés ici;
    if (fichier.lit(&ici, &r.écriture.erreur)) {
        // The additions follow everything just read, so this save asks for no removal, and a floor
        // chosen elsewhere since the first reading is kept.
        ici << EnregistrementsPlanchersIni(ajoutés);
        const FichierPartagé::Issue issue =
            fichier.enregistre(ici, [](const ConflitPartagé& c) { return c.genre == ConflitPartagé::Genre::MêmeChamp; });
        r.écriture.réussi = issue.réussi;
        r.écriture.écrit = issue.écrit;
        r.écriture.erreur = issue.erreur;
        if (issue.réussi) {
            RemplitTypesPlancherChauffant(PlanchersIniDepuis(issue.enregistrements), typesPlancher);
            return r;
        }
    }
    // Reached when either the reading or the saving failed. The list goes back to the floors read
    // at the start, and the reason stays in `r.écriture.erreur`.
    RemplitTypesPlancherChauffant(choisis, typesPlancher);
    return r;
}
