// La boîte flottante de l'angle et de la longueur : ses touches (`Text2_KeyDown`), ses
// caractères (`Text2_KeyPress`), la perte du focus avec Tab (`Text2_Validate`), le bouton
// droit (`Text2_MouseDown`), et le tic de la minuterie qui la remplit, la place près du
// pointeur et lui donne le focus (`Timer1_Timer`).

#include "editor/session_editeur.h"

#include "core/genres_objets.h"
#include "core/plan_model.h"
#include "editor/port_editeur.h"
#include "editor/touche_ctrl.h"

#include <algorithm>

namespace {

ChampBoîte ChampActif(double champ)
{
    return champ == 1 ? ChampBoîte::Angle : ChampBoîte::Longueur;
}

} // namespace

void SessionÉditeur::Text2_KeyPress(int caractère)
{
    const Geste geste(*this);
    ÉtatÉditeur& é = m_état;
    BoîteFlottante& boîte = é.boîte;
    if (caractère == Code(CodeTouche::RetourArrière)) {
        boîte.effaceAvant();
        return;
    }
    if (caractère < Code(CodeTouche::Espace) || caractère == 127 || caractère > 0xFFFF)
        return;
    // « c » ferme la chaîne et « u » reprend le dernier point d'une polyligne (leurs
    // touches l'ont fait) : elles ne s'écrivent pas.
    const QChar c = QChar(char16_t(caractère));
    const QChar minuscule = c.toLower();
    if (minuscule == u'c' || (minuscule == u'u' && é.commande.PrimitiveCourante == Primitives::PolyLigne))
        return;
    if (!é.lectureTapée() && !CaractèreDeNombre(c)) {
        // Ni un chiffre ni un signe du nombre (« ° », « ; », un blanc, « m », une lettre) :
        // la personne tape la lecture entière, comme la boîte la montre. Ce qu'elle a déjà
        // tapé dans le champ en est le début ; la boîte montre désormais ce qui est tapé,
        // tel quel, et le lit entier (ou le refuse en disant sa forme).
        QString début;
        const ChampBoîte champ = ChampActif(é.ChampSaisieActif);
        if (const auto s = SélectionDuChamp(boîte.texte, champ)) {
            const int fin = std::clamp(boîte.débutSélection, s->first, s->first + s->second);
            début = boîte.texte.mid(s->first, fin - s->first);
        }
        boîte.fixeTexte(début);
        boîte.placeCurseur(int(début.size()));
        é.AngleTapé = ÉtatÉditeur::LectureTapée;
        é.LongueurTapée = ÉtatÉditeur::LectureTapée;
    }
    boîte.tape(c);
}

void SessionÉditeur::Text2_KeyDown(int code, int)
{
    const Geste geste(*this);
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    BoîteFlottante& boîte = é.boîte;

    if (code == Code(CodeTouche::Ctrl) && famillePatron() == TypesObjets::Surface) {
        const ModèlePlan& plan = m_plan;
        c.ToucheEnfoncée = ToucheGardée(code, c.EtapeSaisie, plan.ObjetX1.at(objetEnConstruction()).texte().isEmpty());
        return;
    }
    if (code == Code(CodeTouche::Entrée)) {
        double x = é.SourisX, y = é.SourisY;
        // Rien de tapé sous l'aimant : Entrée pose le point accroché, comme le clic.
        const bool tracé = c.PrimitiveCourante == Primitives::Ligne || c.PrimitiveCourante == Primitives::PolyLigne;
        if (tracé && !é.boîteLue())
            aimantDuClic(x, y);
        if (c.PrimitiveCourante == Primitives::Ligne)
            prog_line(BoutonSouris::Gauche, x, y);
        else if (c.PrimitiveCourante == Primitives::PolyLigne)
            prog_PolyLine(BoutonSouris::Gauche, x, y);
        else
            return;
        é.SourisX = float(x);
        é.SourisY = float(y);
        return;
    }
    if (code == Code(CodeTouche::U) && c.PrimitiveCourante == Primitives::PolyLigne) {
        PolyLineEffaceDernierPoint();
        return;
    }
    if (code == Code(CodeTouche::Échap) && c.EtapeSaisie > 0 && (é.AngleTapé != 0 || é.LongueurTapée != 0)) {
        é.AngleTapé = 0;
        é.LongueurTapée = 0;
        return;
    }
    if (code == Code(CodeTouche::Échap)) {
        // Rien de tapé : Échap fait ce qu'elle fait sur le canevas, et une seule touche
        // laisse le canevas au repos.
        é.focus = FocusÉditeur::Canevas;
        Picture2_KeyDown(code, 0);
        Picture2_KeyPress(CaractèreÉchap);
        return;
    }
    if (code == Code(CodeTouche::Gauche) || code == Code(CodeTouche::Droite)) {
        // La flèche passe à l'autre champ ; un texte qui n'a plus la forme de la lecture
        // la reprend d'abord, les deux champs suivant de nouveau l'élastique.
        if (!SélectionDuChamp(boîte.texte, ChampBoîte::Angle)) {
            é.AngleTapé = 0;
            é.LongueurTapée = 0;
            boîte.fixeTexte(TexteLecture(é.AngleCourant, é.LongueurCourante / m_plan.vue.Zoom()));
        }
        const ChampBoîte vers = é.ChampSaisieActif == 2 ? ChampBoîte::Angle : ChampBoîte::Longueur;
        if (const auto s = SélectionDuChamp(boîte.texte, vers))
            boîte.sélectionne(s->first, s->second);
        é.ChampSaisieActif = vers == ChampBoîte::Angle ? 1 : 2;
        c.SuiviSouris = 0;
        return;
    }
    if (code == Code(CodeTouche::C)) {
        boîte.texte = QStringLiteral("c");
        double x = é.PremierPointX, y = é.PremierPointY;
        if (c.PrimitiveCourante == Primitives::Ligne) {
            prog_line(BoutonSouris::Droit, x, y);
            boîte.visible = false;
        } else if (c.PrimitiveCourante == Primitives::PolyLigne) {
            prog_PolyLine(BoutonSouris::Droit, x, y);
        }
        é.AngleTapé = 0;
        é.LongueurTapée = 0;
        return;
    }
    if (code == Code(CodeTouche::F3)) {
        é.basculeAimant();
        c.SuiviSouris = 0;
        return;
    }
    if (code == Code(CodeTouche::F8)) {
        basculeOrtho();
        c.SuiviSouris = 0;
        return;
    }
    // Une touche qui n'écrit rien (Maj, Ctrl, Alt, verrouillage) ne fige pas la lecture :
    // ce qui est tapé l'emporte sur l'aimant, une touche de modification seule ne le doit pas.
    if (code == Code(CodeTouche::Majuscule) || code == Code(CodeTouche::Ctrl) || code == Code(CodeTouche::Alt)
        || code == Code(CodeTouche::VerrouillageMajuscules))
        return;
    // Toute autre touche : le champ choisi est tapé. La première touche d'un champ remplace
    // la valeur qu'il montrait, où que soit le point d'insertion (un clic, la flèche qui l'a
    // choisi) : « 270 » tapé sur l'angle se lit 270°, jamais « 20.0070 ».
    const ChampBoîte champ = ChampActif(é.ChampSaisieActif);
    qint16& tapé = champ == ChampBoîte::Angle ? é.AngleTapé : é.LongueurTapée;
    if (tapé == 0) {
        tapé = ÉtatÉditeur::ChampTapé;
        if (const auto s = SélectionDuChamp(boîte.texte, champ))
            boîte.sélectionne(s->first, s->second);
    }
    c.SuiviSouris = 0;
    if (code == Code(CodeTouche::Suppr))
        boîte.supprime();
}

void SessionÉditeur::Text2_Validate(CodeTouche tenue)
{
    const Geste geste(*this);
    if (tenue != CodeTouche::Tabulation)
        return;
    basculeGenreParoi(m_plan.IndiceObjetEnCours(), true);
}

void SessionÉditeur::Text2_MouseDown(BoutonSouris bouton)
{
    if (bouton != BoutonSouris::Droit)
        return;
    m_état.boîte.visible = false;
    m_état.focus = FocusÉditeur::Canevas;
}

void SessionÉditeur::boîteSélectionnée(int début, int longueur)
{
    m_état.boîte.sélectionne(début, longueur);
}

void SessionÉditeur::boîteCliquée(int position)
{
    const Geste geste(*this);
    ÉtatÉditeur& é = m_état;
    BoîteFlottante& boîte = é.boîte;
    // La lecture entière tapée se modifie où le clic pose le curseur ; sinon le champ cliqué
    // devient le champ choisi. Sa valeur montrée (pas encore tapée) est choisie : la touche
    // tapée ensuite la remplace ; dans ce qui y est déjà tapé, le clic pose le curseur.
    if (é.lectureTapée())
        return;
    const std::optional<ChampBoîte> champ = ChampEn(boîte.texte, position);
    if (!champ)
        return;
    é.ChampSaisieActif = *champ == ChampBoîte::Angle ? 1 : 2;
    const qint16 tapé = *champ == ChampBoîte::Angle ? é.AngleTapé : é.LongueurTapée;
    if (const auto s = SélectionDuChamp(boîte.texte, *champ); s && tapé == 0)
        boîte.sélectionne(s->first, s->second);
    é.commande.SuiviSouris = 0;
}

void SessionÉditeur::focusChangé(FocusÉditeur focus)
{
    m_état.focus = focus;
}

void SessionÉditeur::Timer1_Timer()
{
    ÉtatÉditeur& é = m_état;
    BoîteFlottante& boîte = é.boîte;
    const auto donneFocus = [&] {
        if (boîte.visible)
            é.focus = FocusÉditeur::Boîte;
    };

    // Pendant le tracé d'une enveloppe, la boîte ne se montre pas.
    if (m_plan.travail.TraceEnveloppe == -1) {
        boîte.visible = false;
        return;
    }
    // Aussi large que le texte qu'elle montre et une lettre « m » de plus : mesurée après
    // chaque changement du texte, pour qu'aucun chiffre ne soit coupé, même quand la souris
    // reste ensuite au repos.
    const auto ajusteLargeur = [&] { boîte.largeur = m_port.largeurTexteBoîte(boîte.texte + u'm'); };
    // La souris au repos : la boîte garde son texte et sa place et reprend le focus ; sa
    // largeur suit ce qui y a été tapé.
    if (é.SourisX == é.SourisPrécédenteX && é.SourisY == é.SourisPrécédenteY) {
        ajusteLargeur();
        donneFocus();
        return;
    }
    if (é.commande.SuiviSouris == 1)
        return;

    const double longueurM = é.LongueurCourante / m_plan.vue.Zoom();
    const bool saisie = é.commande.EtapeSaisie >= 1;
    const auto place = [&] {
        const PlaceBoîte p =
            PlacePrèsDuPointeur(largeurCanevas(), hauteurCanevas(), boîte.largeur, boîte.hauteur, é.SourisX, é.SourisY);
        boîte.gauche = p.gauche;
        boîte.haut = p.haut;
        boîte.visible = true;
    };
    // Le point d'insertion au bout du champ choisi ; la lecture entière tapée garde le sien,
    // où la frappe continue.
    const auto curseur = [&] {
        if (é.lectureTapée())
            return;
        if (const std::optional<int> p = CurseurDuChamp(boîte.texte, ChampActif(é.ChampSaisieActif)))
            boîte.placeCurseur(*p);
    };

    if (é.AngleTapé == 0 && é.LongueurTapée == 0) {
        boîte.fixeTexte(TexteLecture(é.AngleCourant, longueurM));
        ajusteLargeur();
        if (boîte.texte == TexteLectureVide() || !saisie)
            return;
        place();
        if (const auto s = SélectionDuChamp(boîte.texte, ChampActif(é.ChampSaisieActif)))
            boîte.sélectionne(s->first, s->second);
    } else {
        if (!saisie) {
            ajusteLargeur();
            return;
        }
        if (é.AngleTapé == 0)
            boîte.texte = TexteLongueurTapée(é.AngleCourant, boîte.texte);
        else if (é.LongueurTapée == 0)
            boîte.texte = TexteAngleTapé(boîte.texte, longueurM);
        ajusteLargeur();
        place();
        curseur();
    }
    donneFocus();
    é.SourisPrécédenteX = é.SourisX;
    é.SourisPrécédenteY = é.SourisY;
}
