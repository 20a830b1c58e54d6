// Le bouton « Propriétés » (`Command4_Click`) et la grille des propriétés : la barre des
// parties d'un mur (`HScroll1_Change`), le clic gauche sur la grille et l'infobulle de ses
// lignes.

#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"
#include "editor/proprietes_paroi.h"

#include <algorithm>

// Sorts an object into the dialogue that edits it; the button, the grid test and the wall refresh
// below all rely on this one answer. The order of the tests matters: a wall needs both the line
// primitive and a wall type, a text is known by its primitive whatever its type, and tubes and
// rooms by type alone. An invalid index gives Aucun.
SessionÉditeur::DialoguePropriétés SessionÉditeur::dialoguePropriétés(int k) const
{
    const ModèlePlan& plan = m_plan;
    if (!plan.estObjet(k))
        return DialoguePropriétés::Aucun;
    const QString primitive = plan.ObjetPrimitive.at(k).texte();
    const QString type = plan.ObjetType.at(k).texte();
    if (primitive == Primitives::Ligne && (type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison))
        return DialoguePropriétés::Paroi;
    if (primitive == Primitives::Texte)
        return DialoguePropriétés::Texte;
    if (type == TypesObjets::Tube)
        return DialoguePropriétés::Boucle;
    if (type == TypesObjets::Surface)
        return DialoguePropriétés::Pièce;
    return DialoguePropriétés::Aucun;
}

// True only when the selection and ObjetSélectionné name the same object, since hovering can leave
// an index in ObjetSélectionné without anything being chosen.
bool SessionÉditeur::propriétésOntUnObjet() const
{
    const SélectionPlan& sélection = m_état.sélection;
    const int s = m_plan.ObjetSélectionné;
    if (sélection.estVide() || sélection.objet != s || dialoguePropriétés(s) == DialoguePropriétés::Aucun)
        return false;
    // Un tube choisi ouvre son dialogue, même quand sa grille ne montre que « Propriétés »
    // (il n'a pas encore d'enregistrement de boucle : le dialogue le lui donne).
    if (dialoguePropriétés(s) == DialoguePropriétés::Boucle)
        return true;
    // Row 0 is skipped because it holds the title, which would make an otherwise blank grid look
    // filled.
    const Grille& g = m_propriétés;
    for (int l = 1; l < g.lignes(); ++l)
        for (int c = 0; c < std::min(g.colonnes(), 2); ++c)
            if (!g.texte(l, c).isEmpty())
                return true;
    return false;
}

void SessionÉditeur::Command4_Click()
{
    const Geste geste(*this);
    const ModèlePlan& plan = m_plan;
    const int s = plan.ObjetSélectionné;
    if (!plan.estObjet(s))
        return;
    m_plan.copieCourant(s);
    switch (dialoguePropriétés(s)) {
    case DialoguePropriétés::Paroi:
        m_port.montreDialogueParoi(s);
        m_port.ArrêteCommande();
        break;
    case DialoguePropriétés::Texte:
        ModifieTexte(s);
        break;
    case DialoguePropriétés::Boucle:
        IdentifieBoucle(s);
        break;
    case DialoguePropriétés::Pièce: {
        // La pièce ouverte est celle qui est choisie, montrée avec sa copie de travail.
        double x = plan.travail.PointCliquéX, y = plan.travail.PointCliquéY;
        montrePièce(s, x, y);
        m_port.montreDialoguePièce(s);
        break;
    }
    case DialoguePropriétés::Aucun:
        break;
    }
    // Reached even when the object has no dialogue, so pressing the button always ends the command
    // and drops the choice once the index is valid.
    m_port.ArrêteCommande();
    // 0 rather than -1: Picture2_KeyDown returns early on -1, before it handles C, F3 and F8.
    m_plan.ObjetSélectionné = 0;
    // Plus rien n'est choisi : le bouton et la barre des parties se cachent.
    m_port.montreBoutonPropriétés(false);
    m_port.montreBarrePartiesParoi(false);
}

// Shows part n of the chosen wall, counted from 1. Row 1 is written before n is checked, so with
// two parts and n = 3 the grid gets its "Nom Partie 3" heading but no detail lines, and dernière
// stays 0.
void SessionÉditeur::HScroll1_Change(int n)
{
    const ModèlePlan& plan = m_plan;
    const int s = plan.ObjetSélectionné;
    Grille& g = m_propriétés;
    const QString type = plan.estObjet(s) ? plan.ObjetType.at(s).texte() : QString();
    // Stays empty for anything but a wall, which also keeps the record from being read below.
    const QString genre = type == TypesObjets::Cloison        ? QStringLiteral("Paroi int.")
                          : type == TypesObjets::MurExtérieur ? QStringLiteral("Paroi ext.")
                                                              : QString();
    g.fixeTexte(1, 0, QStringLiteral("Nom Partie ") + QString::number(n));
    g.fixeTexte(1, 1, genre);
    int dernière = 0;
    if (!genre.isEmpty() && !plan.ObjetParoi.at(s).isEmpty()) {
        const std::optional<QList<PartieParoi>> parties = PartiesDuMur(plan.ObjetParoi.at(s), s);
        if (parties && n >= 1 && n <= parties->size()) {
            BaiesMontrées baies;
            baies.source = BaiesMontrées::Source::CellulesPartie;
            baies.nombreTypesBaies = m_port.nombreTypesBaies();
            const PortÉditeur& port = m_port;
            dernière = ÉcritLignesParoi(g, parties->at(n - 1), baies,
                                        [&port](const QString& d) { return port.surfaceMenuiserie(d); });
        }
    }
    FinitGrillePropriétés(g, dernière);
}

void SessionÉditeur::FlexGrid1_Click()
{
    m_propriétés.fixeCellule(0, 1);
}

void SessionÉditeur::choisitPièce(int k)
{
    const ModèlePlan& plan = m_plan;
    if (!plan.estObjet(k) || plan.ObjetType.at(k).texte() != TypesObjets::Surface)
        return;
    double x = plan.travail.PointCliquéX, y = plan.travail.PointCliquéY;
    {
        // The inner block destroys the guard before pièceChoisie runs, so it covers montrePièce
        // alone.
        GardeDrapeau recherche(m_plan.drapeaux.RechercheSurfaceEnCours, 1, 0);
        montrePièce(k, x, y);
    }
    pièceChoisie(k, x, y, true);
}

// Rewrites the grid from the wall's present coordinates. A grid that has been emptied stays empty,
// because propriétésOntUnObjet then answers false.
void SessionÉditeur::remontreParoiChoisie()
{
    const ModèlePlan& plan = m_plan;
    const int k = plan.ObjetSélectionné;
    if (!propriétésOntUnObjet() || dialoguePropriétés(k) != DialoguePropriétés::Paroi)
        return;
    const QPointF a(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre());
    const QPointF b(plan.ObjetX2.at(k).nombre(), plan.ObjetY2.at(k).nombre());
    m_port.montreBarrePartiesParoi(grilleLigne(k, a, b));
}

// No value means nothing is selected or no bay types exist; an empty string means this row has
// nothing to tell.
std::optional<QString> SessionÉditeur::infoBulleGrille(int r) const
{
    if (SélectionCourante().isEmpty() || m_port.nombreTypesBaies() <= 0)
        return std::nullopt;
    const Grille& g = m_propriétés;
    const ModèlePlan& plan = m_plan;
    const int s = m_état.sélection.objet;
    // Les types de baies du mur choisi, dans l'ordre de sa liste (comme ses marques les
    // comptent).
    const QStringList désignations =
        plan.estObjet(s) ? CompteBaies(plan.ObjetBaies.at(s)).désignations : QStringList();
    const int nombreBaies = int(désignations.size());
    // Bay rows start at 7: with three types, rows 7 to 9 give entries 0 to 2. The label is checked
    // too, since row 7 can hold other text, such as a segment's angle.
    if (r > 6 && r < nombreBaies + 7 && g.texte(r, 0).left(4) == QStringLiteral("Baie"))
        return désignations.at(r - 7);
    if (r == 1 && plan.estObjet(s) && !plan.ObjetParoi.at(s).isEmpty()) {
        // Fields are split on £ and counted from 0: "a£b£c£d£e£f" gives "b ; tau : f". A record
        // with fewer than six fields falls through to the label tests.
        const QStringList champs = plan.ObjetParoi.at(s).split(u'£');
        if (champs.size() > 5)
            return champs.at(1) + QStringLiteral(" ; tau : ") + champs.at(5);
    }
    // Labels must match exactly, trailing space included, or the row yields an empty string.
    const QString libellé = g.texte(r, 0);
    if (libellé == QStringLiteral("Région : ") || libellé == QStringLiteral("Département : ")
        || libellé == QStringLiteral("Commune : "))
        return g.texte(r, 1);
    return QString();
}
