#include "walls/lignes_feuille_u.h"

#include "core/drapeaux_traitement.h"
#include "core/messages.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_coef_u.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"
#include "walls/services_feuille_u.h"

#include <algorithm>
#include <optional>

namespace {

// La ligne `de` passe sur la ligne `vers` : textes, fonds, alignements, couleurs du texte,
// gras, hauteur et fusion de ses cellules (la ligne de résultat d'une fenêtre, ses cinq
// textes égaux montrés en une seule cellule) ; les autres propriétés des cellules restent à
// leur place, et les cellules quittées prennent le fond des fenêtres, la ligne quittée ne
// fusionnant plus.
void déplaceLigne(Grille& g, int de, int vers)
{
    g.fixeFusionLigne(vers, g.fusionLigne(de));
    g.fixeFusionLigne(de, false);
    for (int j = 0; j < g.colonnes(); ++j) {
        g.fixeTexte(vers, j, g.texte(de, j));
        const FormatCellule source = g.format(de, j);
        FormatCellule& cible = g.format(vers, j);
        cible.couleurFond = source.couleurFond;
        cible.alignement = source.alignement;
        cible.couleurTexte = source.couleurTexte;
        cible.gras = source.gras;
        g.format(de, j).couleurFond = Couleurs::SystèmeFenêtre;
    }
    g.fixeHauteurLigne(vers, g.hauteurLigne(de));
}

} // namespace

void MnuInsertionLigne_Click(FeuilleU& feuille, DrapeauxTraitement& drapeaux)
{
    if (feuille.LigneCourante <= FeuilleU::LignesFixes - 1)
        return;
    Grille& g = feuille.grille;
    const bool redessin = g.redessin;
    g.redessin = false;
    const int départ = g.ligneCourante();
    g.fixeLignes(g.lignes() + 1);
    for (int i = g.lignes() - 1; i > départ; --i) {
        déplaceLigne(g, i - 1, i);
        for (int j = 0; j < g.colonnes(); ++j)
            g.fixeTexte(i - 1, j, QString());
    }
    const int l = feuille.LigneCourante;
    g.fixeCellule(l, feuille.ColonneCouranteU);
    for (int c = 0; c < g.colonnes(); ++c) {
        if (c == ColonneU::Composant)
            feuille.fixeFond(l, c, feuille.CouleurSaisie);
        else if (c != ColonneU::Épaisseur && c != ColonneU::Conductivité)
            feuille.fixeFond(l, c, feuille.CouleurInterface);
    }
    drapeaux.IgnoreEvénement = 0;
    g.fixeColonneCourante(feuille.ColonneCouranteU);
    feuille.LigneCourante = g.ligneCourante();
    if (!feuille.estSaisie(g.ligneCourante(), g.colonneCourante()))
        RechercheCelluleSuivanteBas(feuille);
    g.fixeCellule(g.ligneCourante(), g.colonneCourante());
    g.redessin = redessin;
}

namespace {

// La ligne ne tient-elle aucun texte (comparaison exacte : une espace compte) ?
bool ligneSansTexte(const Grille& g, int ligne)
{
    for (int c = 0; c < g.colonnes(); ++c)
        if (!g.texte(ligne, c).isEmpty())
            return false;
    return true;
}

// La ligne tient-elle quelque chose une fois les espaces retirées ?
bool ligneRemplie(const FeuilleU& f, int ligne)
{
    for (int c = 0; c < f.grille.colonnes(); ++c)
        if (!f.estBlanche(ligne, c))
            return true;
    return false;
}

} // namespace

QString RefusSuppressionLigneFixe(const Grille& g, int début, int ligne)
{
    const bool fenêtre = g.texte(début, ColonneU::Composant).startsWith(LibelléBloc::Profils);
    const bool résultat = !fenêtre && ligne == LigneRésultatBloc(g, début);
    QString libellé = g.texte(ligne, ColonneU::Composant).trimmed();
    if (fenêtre && libellé.startsWith(LibelléBloc::Fenêtre))
        libellé = Libellé::RésultatFenêtre;
    const QString laLigne = résultat || libellé.isEmpty() ? QStringLiteral("La ligne de résultat")
                                                          : QStringLiteral("La ligne « %1 »").arg(libellé);
    const QString nom = g.texte(début, ColonneU::Paroi).trimmed();
    if (fenêtre)
        return QStringLiteral("%1 fait partie de la menuiserie « %2 » : elle ne se supprime pas, le calcul de son Uw "
                              "la lit.\r\nPour changer ce qu'elle compte, taper sa valeur dans la colonne « Rsi et "
                              "Rse » ; pour retirer toute la menuiserie, touche F3 sur son nom, dans la colonne "
                              "« Paroi ».")
            .arg(laLigne, nom);
    return QStringLiteral("%1 fait partie de la paroi « %2 » : elle ne se supprime pas, le calcul de son U la "
                          "lit.\r\nSeules les couches d'une paroi se suppriment ; pour retirer toute la paroi, touche "
                          "F3 sur son nom, dans la colonne « Paroi ».")
        .arg(laLigne, nom);
}

LignesEffacées LignesDeLaParoi(const Grille& g, int ligne)
{
    // Le bloc et sa ligne de résultat ; une fenêtre ou une porte porte son U sur sa
    // dernière ligne et n'a pas de ligne de résultat à emporter.
    int N = LigneRésultatBloc(g, ligne) - ligne + 1;
    int b = 0;
    for (int r = ligne + N; r < g.lignes() - 1 && ligneSansTexte(g, r); ++r)
        ++b;
    if (ligne == FeuilleU::LignesFixes && b > 0)
        N += b;
    else if (b > 2)
        N += b - 2;
    int a = 0;
    for (int r = ligne - 1; r >= FeuilleU::LignesFixes && ligneSansTexte(g, r); --r)
        ++a;
    return {ligne - a, N + a};
}

void RetireLignes(Grille& g, LignesEffacées lignes)
{
    // Un bloc qui a perdu sa ligne de fin va jusqu'au bout de la feuille : tout part
    // jusqu'au bout, sans déborder.
    const int N = std::min(lignes.nombre, g.lignes() - lignes.première);
    if (N <= 0)
        return;
    for (int i = lignes.première; i < g.lignes() - N; ++i)
        déplaceLigne(g, i + N, i);
    // La première ligne n'est jamais une ligne de titre : la feuille garde ses trois lignes
    // fixes.
    g.fixeLignes(g.lignes() - N);
}

void MnuSuppressionLigne_Click(FeuilleU& feuille, ServicesFeuilleU& services)
{
    if (feuille.LigneCourante <= FeuilleU::LignesFixes - 1)
        return;
    Grille& g = feuille.grille;
    const int L = feuille.LigneCourante;
    int N = 1;
    int F0 = g.ligneCourante();
    // Depuis le nom d'une paroi, toute la paroi ; une ligne du dedans d'un bloc, même prise
    // dans la colonne 1, ne part que seule, si elle le peut.
    const std::optional<int> blocDeLaLigne = PremièreLigneDuBloc(g, L);
    const bool dansUnBloc = blocDeLaLigne && *blocDeLaLigne < L;
    if (feuille.ColonneCouranteU == ColonneU::Paroi && ligneRemplie(feuille, L) && !dansUnBloc) {
        const RéponseMessage r = services.messages.affiche(
            QStringLiteral("Attention, effacement irrémédiable de la paroi."), BoutonsMessage::OuiNonDéfautNon,
            IcôneMessage::Aucune, QStringLiteral("Vestrane."));
        if (r != RéponseMessage::Oui)
            return;
        ChercheLigneFin(feuille, L);
        const LignesEffacées paroi = LignesDeLaParoi(g, L);
        F0 = paroi.première;
        N = paroi.nombre;
    }
    if (F0 + N == g.lignes())
        return; // la dernière ligne de la feuille ne part jamais seule
    // La charpente d'un bloc (toute ligne d'une fenêtre ; le type, la fin et le résultat
    // d'une paroi) ne part pas seule : son calcul la lit, et le bloc sans elle serait faux.
    if (N == 1) {
        if (const std::optional<int> début = PremièreLigneDuBloc(g, F0); début && EstLigneFixeDuBloc(g, *début, F0)) {
            services.messages.information(RefusSuppressionLigneFixe(g, *début, F0), IcôneMessage::Exclamation,
                                          QStringLiteral("Vestrane."));
            services.passages.donneFocusFeuille();
            return;
        }
    }
    N = std::min(N, g.lignes() - F0);
    // Une ligne seule qui part du dedans d'un bloc (une couche, une ligne d'une fenêtre) : le
    // bloc, qui garde sa première et sa dernière ligne, est recalculé sans elle, de quelque
    // cellule de la ligne que la suppression parte.
    const std::optional<int> blocRecalculé = N == 1 ? DébutBlocAutour(feuille, F0) : std::nullopt;
    {
        const DessinSuspendu suspendu(g);
        RetireLignes(g, {F0, N});
        const int restantes = g.lignes();
        if (L >= restantes) {
            g.fixeLignes(L + 1); // la ligne courante existe toujours, vide
            for (int r = restantes; r <= L; ++r)
                g.fixeHauteurLigne(r, FeuilleU::HauteurLigne);
        }
        g.fixeCellule(L, feuille.ColonneCouranteU);
        if (!feuille.estSaisie(g.ligneCourante(), g.colonneCourante()))
            RechercheCelluleSuivanteBas(feuille);
    }
    services.passages.donneFocusFeuille();
    if (blocRecalculé)
        RecalculeBlocDeLaLigne(feuille, services, *blocRecalculé);
}

std::optional<int> DébutDuBloc(FeuilleU& feuille, int ligne)
{
    Grille& g = feuille.grille;
    if (ligne < FeuilleU::LignesFixes || ligne >= g.lignes())
        return std::nullopt;
    const int courante = g.ligneCourante();
    const int début = feuille.LigneDébutBloc;
    g.fixeLigneCourante(ligne);
    QString horsBloc;
    ChercheLigneDébut(feuille, horsBloc);
    std::optional<int> trouvé;
    if (horsBloc != QStringLiteral("Faux"))
        trouvé = feuille.LigneDébutBloc;
    feuille.LigneDébutBloc = début;
    g.fixeLigneCourante(courante);
    return trouvé;
}

std::optional<int> DébutBlocAutour(FeuilleU& feuille, int ligne)
{
    const std::optional<int> début = DébutDuBloc(feuille, ligne);
    const Grille& g = feuille.grille;
    if (!début || !EstLibelléDébutBloc(g.texte(*début, ColonneU::Composant)) || *début >= ligne
        || ligne >= FinBloc(g, *début))
        return std::nullopt;
    return début;
}

void RecalculeBlocDeLaLigne(FeuilleU& feuille, ServicesFeuilleU& services, int ligne)
{
    // Le calcul part de la ligne courante de la grille et y laisse la sienne : la cellule de
    // la personne et la ligne notée sont rendues ensuite.
    Grille& g = feuille.grille;
    const int ligneCourante = g.ligneCourante();
    const int colonneCourante = g.colonneCourante();
    const int notée = feuille.LigneCourante;
    g.fixeLigneCourante(ligne);
    feuille.LigneCourante = ligne;
    CalculCoefUParoi(feuille, services);
    feuille.LigneCourante = notée;
    g.fixeCellule(ligneCourante, colonneCourante);
}
