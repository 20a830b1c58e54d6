#include "walls/clic_droit_feuille_u.h"

#include "core/messages.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"
#include "walls/marque_paroi.h"
#include "walls/touches_feuille_u.h"

namespace {

const QString TitreAide = QStringLiteral("Vestrane");
const QString Crlf = QStringLiteral("\r\n");

// Ce qu'un libellé de la ligne courante demande d'un clic droit en colonne C.
enum class Demande { Rien, Sélecteur, Message };

struct Réponse {
    Demande demande = Demande::Rien;
    SélecteurFeuilleU sélecteur = SélecteurFeuilleU::Composants;
    QString message;
};

Réponse réponseAuLibellé(const QString& L, int C)
{
    auto sélecteur = [](SélecteurFeuilleU s) { return Réponse{Demande::Sélecteur, s, {}}; };
    auto message = [](const QString& m) { return Réponse{Demande::Message, SélecteurFeuilleU::Composants, m}; };
    if ((L.startsWith(QStringLiteral("Résistance de sortie")) || L.startsWith(QStringLiteral("Résistance d'entrée ")))
        && C == ColonneU::RésistanceSuperficielle)
        return sélecteur(SélecteurFeuilleU::RésistanceSuperficielle);
    if (L.startsWith(QStringLiteral("Aire du plancher en ")))
        return message(QStringLiteral("Entrez la surface de plancher en contact avec le sol dans la colonne d (m) "
                                      "suivante."));
    if (L.startsWith(QStringLiteral("Périmètre du planche")))
        return message(QStringLiteral("Entrez le périmètre de plancher en contact avec le sol dans la colonne d (m) "
                                      "suivante,")
                       + Crlf + QStringLiteral("mesuré côté intérieur"));
    if (L.startsWith(QStringLiteral("Epai. mur sup., tout")))
        return message(QStringLiteral("Entrez l'épaisseur du mur extérieur situé au-dessus du plancher,") + Crlf
                       + QStringLiteral("toutes épaisseurs confondues"));
    if (L.startsWith(QStringLiteral("Conductivité thermiq")))
        return sélecteur(SélecteurFeuilleU::ConductivitéSol);
    if (L.startsWith(QStringLiteral("Composition du planc")))
        return message(QStringLiteral("Dans les cellules suivantes, au-dessous, entrez successivement les composants "
                                      "situés au-dessus du sol et leur épaisseur dans la colonne d (m) à droite,")
                       + Crlf + QStringLiteral("Click droit dans la cellule au-dessous."));
    if (L.startsWith(QStringLiteral("Coefficient des prof")) || L == Libellé::CoefficientVitrage
        || L == Libellé::LinéiqueVitrage || L == Libellé::RésistanceVolets || L == Libellé::CoefficientCoffre)
        return sélecteur(SélecteurFeuilleU::PiècesMenuiserie);
    if (L.startsWith(QStringLiteral("Surface de menuiserie")))
        return sélecteur(SélecteurFeuilleU::AideSurfaceMenuiserie);
    if (L.startsWith(QStringLiteral("Surface de vitrage")))
        return sélecteur(SélecteurFeuilleU::AideSurfaceVitrage);
    return {};
}

} // namespace

AppuiFeuilleU MSHFlexGrid_MouseDown(FeuilleU& f, ServicesFeuilleU& s, int bouton, int maj)
{
    AppuiFeuilleU appui;
    const Grille& g = f.grille;
    if (bouton == BoutonU::Droit && maj == MajU::Maj) {
        if (g.colonneCourante() == ColonneU::Paroi)
            BasculeMarqueParoi(f, g.ligneCourante());
        return appui;
    }
    if (bouton != BoutonU::Droit || maj != 0)
        return appui;
    appui.focusFeuille = true;
    if (f.IndexFeuilleActive != 1)
        return appui;
    const int C = g.colonneSélection();
    const int R = g.ligneCourante();
    appui.liste = ClicDroitFeuilleU(f, C);
    if (C == ColonneU::Teinte && !appui.liste) {
        appui.focusFeuille = false; // teinte inconnue : rien du tout
        return appui;
    }
    if (C != ColonneU::Composant && C != ColonneU::Épaisseur && C != ColonneU::RésistanceSuperficielle)
        return appui;
    const Réponse r = réponseAuLibellé(f.texte(R, ColonneU::Composant), C);
    switch (r.demande) {
    case Demande::Sélecteur:
        appui.focusFeuille = false;
        s.passages.montreSélecteur(r.sélecteur, f);
        break;
    case Demande::Message:
        appui.focusFeuille = false;
        s.messages.information(r.message, IcôneMessage::Information, TitreAide);
        break;
    case Demande::Rien:
        if (C == ColonneU::Composant)
            s.passages.montreSélecteur(SélecteurFeuilleU::Composants, f);
        break;
    }
    return appui;
}

std::optional<PrésentationValeursOption> PrésentationSélecteur(SélecteurFeuilleU sélecteur)
{
    PrésentationValeursOption p;
    switch (sélecteur) {
    case SélecteurFeuilleU::ConductivitéSol:
        p.titre = QStringLiteral("Conductivité thermique du sol (W/(m.K)).");
        p.options = {QStringLiteral("argile ou limon   : 1.50"), QStringLiteral("sable ou gravier  : 2.00"),
                     QStringLiteral("roche homogène    : 3.50"),
                     QStringLiteral("en absence de toute information : 2.00")};
        p.largeur = 6200;
        p.hauteurEnPlus = 1000;
        return p;
    case SélecteurFeuilleU::AideSurfaceMenuiserie:
    case SélecteurFeuilleU::AideSurfaceVitrage:
        p.titre = QStringLiteral("Surface de la menuiserie.");
        p.largeur = 10000;
        p.hauteurEnPlus = 2000;
        p.dessinBaie = true;
        if (sélecteur == SélecteurFeuilleU::AideSurfaceMenuiserie)
            p.note = QStringLiteral("Entrez la surface de menuiserie (jaune), dans la colonne 8.") + Crlf
                + QStringLiteral("C'est la plus grande aire projetée de la menuiserie, prise sans recouvrements "
                                 "(incluant la surface de la pièce d'appui éventuelle), vue des deux côtés de la "
                                 "paroi, en m².");
        else
            p.note = QStringLiteral("Entrez la surface de vitrage (bleu), dans la colonne 8.") + Crlf
                + QStringLiteral("C'est la plus petite des aires visible du vitrage, vue des deux côtés de la "
                                 "paroi, en m². On ne tient pas compte du débordement des joints ");
        return p;
    default:
        return std::nullopt;
    }
}
