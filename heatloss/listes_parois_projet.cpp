#include "heatloss/listes_parois_projet.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/fichier_grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/sections_dessin.h"
#include "heatloss/feuille_deperditions.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>

namespace {

constexpr NatureListe OrdreDuRecueil[] = {NatureListe::MursExt, NatureListe::Fenêtres, NatureListe::MursInt,
                                         NatureListe::Planchers, NatureListe::Plafonds};
constexpr NatureListe ToutesLesListes[] = {NatureListe::MursExt, NatureListe::MursInt, NatureListe::Fenêtres,
                                           NatureListe::Planchers, NatureListe::Plafonds};
// Lignes de types de baies de la grille des baies : la ligne 0 est celle des titres.
constexpr int LignesTypesBaies = 49;

bool blanc(const QString& t)
{
    return QString(t).remove(u' ').isEmpty();
}

// Les grilles de travail sont taillées une fois, puis remplies : jamais agrandies ligne à
// ligne (chaque agrandissement recopie toute la grille).

void écritEntrée(Grille& g, int ligne, const EntréeRecueil& e)
{
    g.fixeTexte(ligne, ColonneRecueil::Nature, e.nature);
    g.fixeTexte(ligne, ColonneRecueil::Désignation, e.désignation);
    g.fixeTexte(ligne, ColonneRecueil::U, e.u);
    g.fixeTexte(ligne, ColonneRecueil::Surface, e.surface);
}

// Copie la ligne `ligneSource` de `source` (textes et formats) sur la ligne `ligneCible`.
void copieLigne(Grille& cible, int ligneCible, const Grille& source, int ligneSource)
{
    for (int c = 0; c < std::min(source.colonnes(), cible.colonnes()); ++c) {
        cible.fixeFormat(ligneCible, c, source.format(ligneSource, c));
        cible.fixeTexte(ligneCible, c, source.texte(ligneSource, c));
    }
}

} // namespace

std::optional<NatureListe> NatureListeDe(const QString& nature)
{
    if (nature == NaturesParoi::MurExtérieur)
        return NatureListe::MursExt;
    if (nature == NaturesParoi::MurIntérieur || nature == NaturesParoi::MurEnterré)
        return NatureListe::MursInt;
    if (nature == NaturesParoi::Baie)
        return NatureListe::Fenêtres;
    if (nature.startsWith(NaturesParoi::DébutPlancher))
        return NatureListe::Planchers;
    if (nature.startsWith(NaturesParoi::DébutPlafond))
        return NatureListe::Plafonds;
    return std::nullopt;
}

QString SurfaceHorsTout(const QString& S)
{
    // Le texte de la largeur commence juste après « hors tout : L » ; celui de la hauteur deux
    // caractères après le premier « H » qui suit.
    const qsizetype horsTout = S.indexOf(QStringLiteral("hors tout"));
    const qsizetype début = horsTout < 0 ? 13 : horsTout + 14;
    const double largeur = ValeurNumérique(S.mid(début));
    const qsizetype h = S.indexOf(u'H', début);
    const double hauteur = h < 0 ? 0 : ValeurNumérique(S.mid(h + 2));
    QString surface = FormatMasque(largeur * hauteur, QStringLiteral("###0.00"));
    surface.replace(u',', u'.');
    return surface;
}

TypeParoiProjet TypeDeLaLigne(const Grille& g, int ligne)
{
    TypeParoiProjet t;
    t.ligne = ligne;
    t.dernièreLigne = std::min(LigneRésultatBloc(g, ligne), g.lignes() - 1);
    t.nature = g.texte(ligne, ColonneU::Données);
    t.désignation = g.texte(ligne, ColonneU::Paroi);
    // Le U de son propre bloc : un bloc non calculé reste sans U plutôt que de prendre
    // celui du bloc suivant.
    t.u = UDuBloc(g, ligne);
    if (NatureListeDe(t.nature) == NatureListe::Fenêtres) {
        t.libelléSurface = g.texte(ligne + 1, ColonneU::Composant);
        t.géométrie = g.texte(ligne + 5, ColonneU::Cachée);
        t.surface = SurfaceHorsTout(t.libelléSurface);
    }
    return t;
}

QList<TypeParoiProjet> TypesDeLaBibliothèque(const Grille& g, bool choisisSeulement)
{
    QList<TypeParoiProjet> types;
    QSet<QPair<int, QString>> noms;
    for (int r = 0; r < g.lignes(); ++r) {
        if (choisisSeulement && !EstParoiChoisie(g, r))
            continue;
        const auto n = NatureListeDe(g.texte(r, ColonneU::Données));
        const QString& désignation = g.texte(r, ColonneU::Paroi);
        if (!n || blanc(désignation))
            continue; // pas un type, ou un type sans désignation : il ne serait nommé nulle part
        // Un nom par liste : un second bloc du même nom remplacerait le premier, et les
        // parois qui le nomment ne sauraient lequel prendre. Les noms se comparent tels
        // qu'ils se montrent, sans les blancs autour d'eux.
        if (noms.contains({int(*n), désignation.trimmed()}))
            continue;
        noms.insert({int(*n), désignation.trimmed()});
        types << TypeDeLaLigne(g, r);
    }
    return types;
}

RangementRecueil RangeDansLeRecueil(ÉtudeDéperditions& d, const QList<TypeParoiProjet>& types)
{
    Grille& recueil = d.RecueilParois();
    if (recueil.colonnes() < ColonneRecueil::Nombre)
        recueil.fixeColonnes(ColonneRecueil::Nombre);
    // Les entrées par nature : celles du recueil tel qu'il est, puis les types qu'il ne tient
    // pas tels quels ; une entrée du même nom dans la même liste cède la place au type.
    QList<EntréeRecueil> parNature[std::size(ToutesLesListes)];
    for (int l = 0; l < recueil.lignes(); ++l) {
        const EntréeRecueil e = d.entréeRecueil(l);
        const auto n = NatureListeDe(e.nature);
        if (!n || blanc(e.désignation))
            continue;
        parNature[int(*n)] << e;
    }
    RangementRecueil rangement;
    for (const TypeParoiProjet& t : types) {
        const auto n = NatureListeDe(t.nature);
        if (!n || blanc(t.désignation))
            continue;
        QList<EntréeRecueil>& entrées = parNature[int(*n)];
        bool tenu = false;
        for (qsizetype i = 0; i < entrées.size();) {
            const EntréeRecueil& e = entrées.at(i);
            if (e.désignation.trimmed() != t.désignation.trimmed()) {
                ++i;
            } else if (e == t.entrée() && !tenu) {
                tenu = true;
                ++i;
            } else {
                const TypeRemplacé r{TexteTypeParoi(e.désignation, e.u), t.texte()};
                if (!rangement.remplacés.contains(r))
                    rangement.remplacés << r;
                entrées.removeAt(i);
            }
        }
        if (tenu)
            continue;
        entrées << t.entrée();
        rangement.ajoutés << t;
    }
    // Un ancien texte qu'une entrée restante porte encore (la même désignation et le même U
    // dans l'autre liste des murs) la nomme toujours : il n'est pas renommé.
    QSet<QString> restants;
    for (const QList<EntréeRecueil>& entrées : parNature)
        for (const EntréeRecueil& e : entrées)
            restants.insert(TexteTypeParoi(e.désignation, e.u));
    rangement.remplacés.removeIf(
        [&](const TypeRemplacé& r) { return r.ancien != r.nouveau && restants.contains(r.ancien); });
    // Chaque liste triée par désignation.
    for (NatureListe n : ToutesLesListes) {
        const QList<EntréeRecueil>& entrées = parNature[int(n)];
        Grille& liste = d.liste(n);
        liste = Grille(int(entrées.size()), ColonneRecueil::Nombre, 0, 0);
        liste.redessin = false;
        for (int l = 0; l < entrées.size(); ++l)
            écritEntrée(liste, l, entrées[l]);
        liste.trie(TriGrille::GénériqueCroissant, 0, liste.lignes() - 1, ColonneRecueil::Désignation,
                   ColonneRecueil::Désignation);
    }
    // Le recueil, groupe par groupe ; il s'agrandit quand il le faut.
    recueil.vide();
    FixeFondGrille(recueil, Couleurs::SystèmeInfoBulle);
    recueil.couleurSélection = Couleurs::SystèmeInfoBulle;
    int total = 0;
    for (const QList<EntréeRecueil>& entrées : parNature)
        total += int(entrées.size());
    if (total > recueil.lignes()) {
        const int avant = recueil.lignes();
        const int hauteur = avant > 0 ? recueil.hauteurLigne(0) : DispositionPertes::HauteurLigneListe;
        recueil.fixeLignes(total);
        for (int l = avant; l < total; ++l)
            recueil.fixeHauteurLigne(l, hauteur);
    }
    int ligne = 0;
    for (NatureListe n : OrdreDuRecueil) {
        const Grille& liste = d.liste(n);
        for (int l = 0; l < liste.lignes(); ++l, ++ligne)
            for (int c = 0; c < ColonneRecueil::Nombre; ++c)
                recueil.fixeTexte(ligne, c, liste.texte(l, c));
    }
    recueil.fixeLargeurColonne(ColonneRecueil::Nature, 0);
    for (int c = ColonneRecueil::Surface; c < recueil.colonnes(); ++c)
        recueil.fixeLargeurColonne(c, 0);
    return rangement;
}

QString TexteAprèsRemplacement(const QString& texte, const QList<TypeRemplacé>& remplacés)
{
    for (const TypeRemplacé& r : remplacés)
        if (r.ancien == texte)
            return r.nouveau;
    return texte;
}

QString RemplaceTypesDansLEnregistrement(const QString& enregistrement, const QList<TypeRemplacé>& remplacés)
{
    if (remplacés.isEmpty() || enregistrement.isEmpty())
        return enregistrement;
    QStringList champs = enregistrement.split(SéparateurParties);
    for (QString& champ : champs)
        champ = TexteAprèsRemplacement(champ, remplacés);
    return champs.join(SéparateurParties);
}

int RemplaceTypesDansLePlan(ModèlePlan& plan, const QList<TypeRemplacé>& remplacés)
{
    if (remplacés.isEmpty())
        return 0;
    // Les parties et les baies des murs, les compositions des planchers et des plafonds.
    TableauObjet<QString> ModèlePlan::*const tableaux[] = {&ModèlePlan::ObjetParoi, &ModèlePlan::ObjetBaies,
                                                           &ModèlePlan::ObjetPlancher, &ModèlePlan::ObjetPlafond};
    int changés = 0;
    for (int k = 1; k < plan.nombreEmplacements(); ++k) {
        bool changé = false;
        for (TableauObjet<QString> ModèlePlan::*tableau : tableaux) {
            // Lu d'abord : seul un texte qui change s'écrit (une écriture compte pour le
            // journal du tableau).
            const QString& avant = (plan.*tableau).at(k);
            const QString après = RemplaceTypesDansLEnregistrement(avant, remplacés);
            if (après != avant) {
                (plan.*tableau)[k] = après;
                changé = true;
            }
        }
        changés += changé;
    }
    return changés;
}

namespace {

// Lignes de la grille des baies pour les types de fenêtres et de portes.
int placeDesBaies(const Grille& g)
{
    return std::min(LignesTypesBaies, g.lignes() - 1);
}

// La grille des baies a une taille fixe (le fichier de dessin en garde 50 × 10 textes) : les
// types qu'elle ne peut pas tenir sont nommés.
void signaleBaiesEnTrop(Messages& messages, int nombre, int place, const QStringList& laissés)
{
    messages.information(QStringLiteral("Le projet compte %1 types de fenêtres et de portes : la liste des baies du "
                                        "dialogue des parois n'en tient que %2.\r\nCeux-ci n'y figurent pas :\r\n%3")
                             .arg(nombre)
                             .arg(place)
                             .arg(laissés.join(QStringLiteral("\r\n"))),
                         IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
}

// La grille des baies : une ligne par type de fenêtre ou de porte, retrouvée par son texte
// (le nombre tapé reste avec son type, quel que soit l'ordre des lignes) ; les types
// choisis d'abord, puis ceux qu'elle tenait déjà ; triée par texte décroissant.
void refaitGrilleBaies(ParoisDuProjet& p, const QList<TypeParoiProjet>& fenêtres, Messages& messages)
{
    Grille& g = p.FeuilleBaiesParoi;
    QList<QStringList> anciennes;
    for (int l = 1; l < g.lignes(); ++l)
        if (!g.texte(l, 0).isEmpty())
            anciennes << g.ligneTextes(l);
    QList<QStringList> lignes;
    QStringList déjà;
    for (const TypeParoiProjet& t : fenêtres) {
        const QString texte = t.texte();
        if (déjà.contains(texte))
            continue;
        déjà << texte;
        QStringList ligne;
        const auto ancienne = std::find_if(anciennes.begin(), anciennes.end(),
                                           [&](const QStringList& a) { return a.value(0) == texte; });
        if (ancienne != anciennes.end()) {
            ligne = *ancienne;
            anciennes.erase(ancienne);
        }
        while (ligne.size() < g.colonnes())
            ligne << QString();
        ligne[0] = texte;
        if (ligne[1].isEmpty())
            ligne[1] = QStringLiteral("0");
        ligne[ColonneDimensionsBaie] = t.libelléSurface;
        ligne[ColonneDonnéesBaie] = t.géométrie;
        lignes << ligne;
    }
    lignes << anciennes;
    const int place = placeDesBaies(g);
    if (lignes.size() > place) {
        QStringList laissés;
        for (int i = place; i < lignes.size(); ++i)
            laissés << lignes[i].value(0);
        signaleBaiesEnTrop(messages, int(lignes.size()), place, laissés);
        lignes = lignes.mid(0, place);
    }
    for (int l = 1; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            g.fixeTexte(l, c, QString());
    for (int i = 0; i < lignes.size(); ++i)
        for (int c = 0; c < g.colonnes(); ++c)
            g.fixeTexte(i + 1, c, lignes[i].value(c));
    g.trie(TriGrille::GénériqueDécroissant, 1, g.lignes() - 1, 0, 0);
    p.CompteurTypesBaies = qint16(lignes.size());
    p.NombreTypesBaies = QString::number(p.CompteurTypesBaies);
}

// Ajoute le texte d'un type de paroi, de plancher ou de plafond à la fin de sa liste des
// dialogues (après un plancher ou un plafond, `EtatTraitement` vaut 1). Faux pour une
// fenêtre ou une porte, qui va à la grille des baies.
bool ajouteÀLaListeDuDialogue(ParoisDuProjet& p, const TypeParoiProjet& t, DrapeauxTraitement& drapeaux)
{
    switch (*NatureListeDe(t.nature)) {
    case NatureListe::MursExt:
    case NatureListe::MursInt: p.typesParoi.ajoute(t.texte()); return true;
    case NatureListe::Planchers:
        p.catégoriesPlancher.ajoute(t.texte());
        drapeaux.EtatTraitement = 1;
        return true;
    case NatureListe::Plafonds:
        p.catégoriesPlafond.ajoute(t.texte());
        drapeaux.EtatTraitement = 1;
        return true;
    case NatureListe::Fenêtres: break;
    }
    return false;
}

// Les types remplacés dans une liste des dialogues : chacun garde sa place sous son
// nouveau texte (une pièce tient son plancher et son plafond par leur place), l'entrée
// choisie reste choisie ; un texte qui revient n'est gardé qu'à sa première place.
void remplaceDansLaListe(ListeChoix& liste, const QList<TypeRemplacé>& remplacés)
{
    if (remplacés.isEmpty())
        return;
    const bool choix = liste.sélection >= 0;
    const QString choisie = TexteAprèsRemplacement(liste.texte(), remplacés);
    QStringList entrées;
    for (const QString& e : std::as_const(liste.entrées)) {
        const QString texte = TexteAprèsRemplacement(e, remplacés);
        if (!entrées.contains(texte))
            entrées << texte;
    }
    liste.entrées = entrées;
    liste.sélection = choix ? int(entrées.indexOf(choisie)) : -1;
}

// La liste des dialogues d'un type de paroi, de plancher ou de plafond ; aucune pour une
// fenêtre ou une porte, qui va à la grille des baies.
ListeChoix* listeDuDialogue(ParoisDuProjet& p, const TypeParoiProjet& t)
{
    switch (*NatureListeDe(t.nature)) {
    case NatureListe::MursExt:
    case NatureListe::MursInt: return &p.typesParoi;
    case NatureListe::Planchers: return &p.catégoriesPlancher;
    case NatureListe::Plafonds: return &p.catégoriesPlafond;
    case NatureListe::Fenêtres: break;
    }
    return nullptr;
}

// Choisit la première entrée de chaque liste des dialogues qui en a, comme le ferait un
// clic ; le dialogue des pièces recalcule, ce qui peut remettre `EtatTraitement` à 0.
void choisitPremièresEntrées(ParoisDuProjet& p, ServicesListesProjet& s)
{
    auto choisit = [&](ListeChoix& liste, ListeDuProjet quelle) {
        if (liste.nombre() == 0)
            return false;
        liste.choisit(0);
        if (s.suites)
            s.suites->premièreEntréeChoisie(quelle);
        return true;
    };
    choisit(p.typesParoi, ListeDuProjet::TypesParoi);
    if (choisit(p.catégoriesPlancher, ListeDuProjet::Planchers))
        s.drapeaux.EtatTraitement = 1;
    if (choisit(p.catégoriesPlafond, ListeDuProjet::Plafonds))
        s.drapeaux.EtatTraitement = 1;
}

} // namespace

void RangeListesCommeLaBibliothèque(ParoisDuProjet& p, const Grille& bibliothèqueProjet)
{
    QHash<QString, int> rang;
    const QList<TypeParoiProjet> types = TypesDeLaBibliothèque(bibliothèqueProjet, false);
    for (int i = 0; i < types.size(); ++i)
        rang.insert(types[i].texte(), i);
    for (ListeChoix* liste : {&p.typesParoi, &p.catégoriesPlancher, &p.catégoriesPlafond}) {
        const QString choisie = liste->texte();
        const bool choix = liste->sélection >= 0;
        std::stable_sort(liste->entrées.begin(), liste->entrées.end(), [&](const QString& a, const QString& b) {
            return rang.value(a, std::numeric_limits<int>::max()) < rang.value(b, std::numeric_limits<int>::max());
        });
        liste->sélection = choix ? int(liste->entrées.indexOf(choisie)) : -1;
    }
}

bool BibliothèqueChargerFichier(ÉtudeDéperditions& d, const QString& chemin, ServicesListesProjet& s)
{
    // La bibliothèque relue d'abord : un fichier qui ne se lit pas ne touche à rien.
    Grille lue(2, 2, 0, 0);
    OptionsLectureGrille options;
    options.tailleEntière = true;
    QString erreur;
    if (!ChargeFichierGrille(chemin, &lue, nullptr, &erreur, options)) {
        s.messages.information(erreur, IcôneMessage::Critique, QStringLiteral("Vestrane."));
        return false;
    }
    lue.barresDéfilement = 2;
    lue.redessin = false;
    Grille& bibliothèque = d.FeuilleBibliothèque();
    bibliothèque = std::move(lue);

    ParoisDuProjet& p = d.parois;
    if (p.typesParoi.nombre() > 0 && p.typesParoi.entrées.first() == ParoisDuProjet::InviteTypesParoi())
        p.typesParoi.vide();

    // Les types choisis ; la surface d'une fenêtre ou d'une porte est notée sur sa ligne de
    // type, colonne 10.
    const QList<TypeParoiProjet> choisis = TypesDeLaBibliothèque(bibliothèque, true);
    for (const TypeParoiProjet& t : choisis)
        if (NatureListeDe(t.nature) == NatureListe::Fenêtres)
            bibliothèque.fixeTexte(t.ligne, ColonneU::Résistance, t.surface);

    // Le recueil ; dans les listes des dialogues, un type remplacé prend la place de
    // l'ancien, un type nouveau s'ajoute à la fin ; la grille des baies garde le nombre tapé
    // d'un type remplacé.
    const RangementRecueil rangement = RangeDansLeRecueil(d, choisis);
    p.typesRemplacés = rangement.remplacés;
    remplaceDansLaListe(p.typesParoi, rangement.remplacés);
    remplaceDansLaListe(p.catégoriesPlancher, rangement.remplacés);
    remplaceDansLaListe(p.catégoriesPlafond, rangement.remplacés);
    Grille& baies = p.FeuilleBaiesParoi;
    for (int l = 1; l < baies.lignes(); ++l)
        baies.fixeTexte(l, 0, TexteAprèsRemplacement(baies.texte(l, 0), rangement.remplacés));
    for (const TypeParoiProjet& t : rangement.ajoutés)
        if (const ListeChoix* liste = listeDuDialogue(p, t); liste && !liste->entrées.contains(t.texte()))
            ajouteÀLaListeDuDialogue(p, t, s.drapeaux);
    QList<TypeParoiProjet> fenêtres;
    for (const TypeParoiProjet& t : choisis)
        if (NatureListeDe(t.nature) == NatureListe::Fenêtres)
            fenêtres << t;
    refaitGrilleBaies(p, fenêtres, s.messages);

    // Les blocs des types choisis, par nature, chacun suivi de deux lignes de séparation.
    constexpr int Séparation = 2;
    int lignesBlocs[std::size(ToutesLesListes)] = {};
    for (const TypeParoiProjet& t : choisis)
        lignesBlocs[int(*NatureListeDe(t.nature))] += t.dernièreLigne - t.ligne + 1 + Séparation;
    int suivante[std::size(ToutesLesListes)] = {};
    for (NatureListe n : ToutesLesListes) {
        Grille& blocs = d.blocs(n);
        blocs = Grille(lignesBlocs[int(n)], FeuilleU::Colonnes, 0, 0);
        blocs.redessin = false;
    }
    for (const TypeParoiProjet& t : choisis) {
        const int n = int(*NatureListeDe(t.nature));
        Grille& blocs = d.blocs(NatureListe(n));
        for (int r = t.ligne; r <= t.dernièreLigne; ++r)
            copieLigne(blocs, suivante[n]++, bibliothèque, r);
        for (int i = 0; i < Séparation; ++i, ++suivante[n])
            for (int c = 0; c < blocs.colonnes(); ++c)
                blocs.format(suivante[n], c).couleurFond = Couleurs::SystèmeInfoBulle;
    }

    choisitPremièresEntrées(p, s);

    // La bibliothèque du projet : les blocs, nature après nature, chaque nature suivie d'une
    // ligne vide ; refaite de zéro à chaque fois.
    constexpr NatureListe OrdreDuProjet[] = {NatureListe::MursExt, NatureListe::MursInt, NatureListe::Fenêtres,
                                             NatureListe::Planchers, NatureListe::Plafonds};
    int totalProjet = 0;
    for (NatureListe n : OrdreDuProjet)
        totalProjet += d.blocs(n).lignes() + 1;
    Grille& projet = d.FeuilleParoisProjet();
    projet = Grille(totalProjet, FeuilleU::Colonnes, 0, 0);
    projet.redessin = false;
    int ligne = 0;
    for (NatureListe n : OrdreDuProjet) {
        const Grille& blocs = d.blocs(n);
        for (int r = 0; r < blocs.lignes(); ++r)
            copieLigne(projet, ligne++, blocs, r);
        ++ligne;
    }
    s.drapeaux.EtatTraitement = 1;
    return true;
}

void TransfertParoisProjet(ÉtudeDéperditions& d, const FeuilleU& feuille, ServicesListesProjet& s)
{
    const Grille& u = feuille.grille;
    ParoisDuProjet& p = d.parois;
    // Les types que les listes des dialogues tiennent d'ailleurs que de la bibliothèque du
    // projet (du recueil d'un dessin qu'un autre programme a écrit, sa bibliothèque du
    // projet n'ayant que les murs) : la feuille ne les montrait pas, ce qu'on y change ne
    // les retire pas tant que le recueil les tient. Sans eux, le dialogue d'un mur perdrait ses baies et celui d'une pièce
    // son plancher et son plafond.
    QSet<QString> duProjet;
    for (const TypeParoiProjet& t : TypesDeLaBibliothèque(d.FeuilleParoisProjet(), false))
        duProjet.insert(t.texte());
    const auto horsDuProjet = [&](const QStringList& entrées) {
        QStringList gardées;
        for (const QString& e : entrées)
            if (!duProjet.contains(e) && e != ParoisDuProjet::InviteTypesParoi() && !blanc(e))
                gardées << e;
        return gardées;
    };
    const QStringList paroisGardées = horsDuProjet(p.typesParoi.entrées);
    const QStringList planchersGardés = horsDuProjet(p.catégoriesPlancher.entrées);
    const QStringList plafondsGardés = horsDuProjet(p.catégoriesPlafond.entrées);
    QList<QStringList> baiesGardées;
    for (int l = 1; l < p.FeuilleBaiesParoi.lignes(); ++l)
        if (const QString texte = p.FeuilleBaiesParoi.texte(l, 0); !blanc(texte) && !duProjet.contains(texte))
            baiesGardées << p.FeuilleBaiesParoi.ligneTextes(l);

    // La bibliothèque du projet : vidée, aux colonnes de la feuille, au moins aussi longue
    // que ses lignes de données, qui y sont copiées (textes et formats) à partir de la ligne 0.
    Grille& projet = d.FeuilleParoisProjet();
    projet.vide();
    projet.redessin = false;
    projet.fixeLignesFixes(0);
    projet.fixeColonnesFixes(0);
    projet.fixeColonnes(u.colonnes());
    const int données = std::max(u.lignes() - FeuilleU::LignesFixes, 0);
    if (projet.lignes() < données)
        projet.fixeLignes(données);
    for (int r = FeuilleU::LignesFixes; r < u.lignes(); ++r)
        for (int c = 0; c < projet.colonnes(); ++c) {
            projet.fixeFormat(r - FeuilleU::LignesFixes, c, u.format(r, c));
            projet.fixeTexte(r - FeuilleU::LignesFixes, c, u.texte(r, c));
        }
    projet.redessin = true;

    // Le recueil d'abord : les types de la feuille qui remplacent ceux du projet de même nom.
    const QList<TypeParoiProjet> types = TypesDeLaBibliothèque(projet, false);
    p.typesRemplacés = RangeDansLeRecueil(d, types).remplacés;

    // Les listes des dialogues, vidées puis refaites de tous les types, dans l'ordre.
    p.typesParoi.vide();
    p.catégoriesPlancher.vide();
    p.catégoriesPlafond.vide();
    Grille& baies = p.FeuilleBaiesParoi;
    // Les nombres tapés dans la partie de mur montrée, par type (sous son nouveau texte quand
    // il est remplacé) : un type que la feuille tient encore garde le sien, pour que le mur
    // ne perde pas ses baies.
    QHash<QString, QString> nombres;
    for (int l = 1; l < baies.lignes(); ++l) {
        const QString texte = TexteAprèsRemplacement(baies.texte(l, 0), p.typesRemplacés);
        if (!blanc(texte) && !blanc(baies.texte(l, 1)) && !nombres.contains(texte))
            nombres.insert(texte, baies.texte(l, 1));
    }
    baies.videTextes();
    p.CompteurTypesBaies = 0;
    QStringList baiesEnTrop;
    for (const TypeParoiProjet& t : types) {
        if (ajouteÀLaListeDuDialogue(p, t, s.drapeaux))
            continue;
        // Une fenêtre ou une porte : la ligne suivante de la grille des baies, avec ses
        // dimensions hors tout et sa géométrie, comme au chargement de la bibliothèque :
        // sans elles, l'élévation d'un mur ne dessinerait pas les baies qu'on y compte.
        if (p.CompteurTypesBaies >= placeDesBaies(baies)) {
            baiesEnTrop << t.texte();
            continue;
        }
        ++p.CompteurTypesBaies;
        baies.fixeTexte(p.CompteurTypesBaies, 0, t.texte());
        baies.fixeTexte(p.CompteurTypesBaies, 1, nombres.take(t.texte()));
        if (blanc(baies.texte(p.CompteurTypesBaies, 1)))
            baies.fixeTexte(p.CompteurTypesBaies, 1, QStringLiteral("0"));
        baies.fixeTexte(p.CompteurTypesBaies, ColonneDimensionsBaie, t.libelléSurface);
        baies.fixeTexte(p.CompteurTypesBaies, ColonneDonnéesBaie, t.géométrie);
    }
    // Puis les types venus d'ailleurs que le recueil tient (le calcul des pertes les y
    // trouve), à la suite, sous leur nouveau texte quand la feuille en remplace un ; une baie
    // garde sa ligne (nombre tapé, dimensions, géométrie).
    QSet<QString> duRecueil;
    for (int l = 0; l < d.RecueilParois().lignes(); ++l)
        if (const EntréeRecueil e = d.entréeRecueil(l); !blanc(e.désignation))
            duRecueil.insert(TexteTypeParoi(e.désignation, e.u));
    const auto ajouteGardés = [&](ListeChoix& liste, const QStringList& gardés) {
        for (const QString& e : gardés)
            if (const QString texte = TexteAprèsRemplacement(e, p.typesRemplacés);
                duRecueil.contains(texte) && !liste.entrées.contains(texte))
                liste.ajoute(texte);
    };
    ajouteGardés(p.typesParoi, paroisGardées);
    ajouteGardés(p.catégoriesPlancher, planchersGardés);
    ajouteGardés(p.catégoriesPlafond, plafondsGardés);
    if (!planchersGardés.isEmpty() || !plafondsGardés.isEmpty())
        s.drapeaux.EtatTraitement = 1;
    for (QStringList ligne : std::as_const(baiesGardées)) {
        ligne[0] = TexteAprèsRemplacement(ligne[0], p.typesRemplacés);
        if (!duRecueil.contains(ligne[0]))
            continue;
        bool tenue = false;
        for (int l = 1; l <= p.CompteurTypesBaies && !tenue; ++l)
            tenue = baies.texte(l, 0) == ligne[0];
        if (tenue)
            continue;
        if (p.CompteurTypesBaies >= placeDesBaies(baies)) {
            baiesEnTrop << ligne[0];
            continue;
        }
        ++p.CompteurTypesBaies;
        for (int c = 0; c < baies.colonnes(); ++c)
            baies.fixeTexte(p.CompteurTypesBaies, c, ligne.value(c));
    }
    p.NombreTypesBaies = QString::number(p.CompteurTypesBaies);
    if (!baiesEnTrop.isEmpty())
        signaleBaiesEnTrop(s.messages, p.CompteurTypesBaies + int(baiesEnTrop.size()), placeDesBaies(baies),
                           baiesEnTrop);
    p.prépareGrilleBaies(feuille.CouleurInterface, feuille.CouleurSaisie);
    baies.fixeCellule(1, 1);
    choisitPremièresEntrées(p, s);
}
