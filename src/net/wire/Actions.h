/*
 * Gives the server actions one spelling for the whole program. Each constant has the same name as
 * its text, so one search finds both. The network classes bind a constant to a Request member, and
 * parameter lists are built from the same constant, as the chapter panel does with
 * s_sinfiniteinfo. Protocol.cpp compares the texts as string_view, since == between two of these
 * arrays would compare addresses. The account actions have no prefix; the others start with a
 * letter and an underscore.
 */
#pragma once

/// The server actions, spelt as they travel in the member "f" of a request.
namespace api {

// Accounts and the login phase.
inline constexpr char reg[] = "reg";
// Protocol.cpp repeats this group by hand in two arrays. An action added here but not there makes
// isAccountAction false, and it then counts as one for the player's game server instead of the
// login address.
inline constexpr char regano[] = "regano";
// The lookup compares whole texts, so "u_login" of the game load is not taken for this action and
// does not count as an account action.
inline constexpr char login[] = "login";
// The six actions from here to pztsdklogin stand in channelActions. Both isChannelAction and
// isAccountAction are true for them, because the second function also asks the first.
inline constexpr char anysdklogin[] = "anysdklogin";
inline constexpr char quicksdklogin[] = "quicksdklogin";
inline constexpr char vrmchk[] = "vrmchk";
inline constexpr char vrmsdklogin[] = "vrmsdklogin";
inline constexpr char pztchk[] = "pztchk";
inline constexpr char pztsdklogin[] = "pztsdklogin";
// This action and the three after it belong to ownAccountActions again: isAccountAction is true
// for them and isChannelAction is false.
inline constexpr char servls[] = "servls";
inline constexpr char fpass[] = "fpass";
inline constexpr char cpass[] = "cpass";
inline constexpr char bmail[] = "bmail";

// The role: game load, nickname, head picture.
inline constexpr char u_login[] = "u_login";
inline constexpr char u_getdesc[] = "u_getdesc";
inline constexpr char u_chattoken[] = "u_chattoken";
inline constexpr char u_commonset[] = "u_commonset";
inline constexpr char u_setavatar[] = "u_setavatar";
inline constexpr char u_setrole[] = "u_setrole";
inline constexpr char u_setnick[] = "u_setnick";

// Friends.
inline constexpr char f_ls[] = "f_ls";
// Five groups have a plain add action: f_add, b_add, c_add, y_add and d_add differ in nothing but
// the prefix. A wrong prefix still compiles and simply names another feature's action.
inline constexpr char f_add[] = "f_add";
inline constexpr char f_del[] = "f_del";
inline constexpr char f_accept[] = "f_accept";
inline constexpr char f_search[] = "f_search";
inline constexpr char f_searchnick[] = "f_searchnick";
inline constexpr char f_change[] = "f_change";
inline constexpr char f_sendfood[] = "f_sendfood";
inline constexpr char f_getfood[] = "f_getfood";

// Dragons.
inline constexpr char g_feedingdragon[] = "g_feedingdragon";
inline constexpr char g_uplev[] = "g_uplev";
inline constexpr char g_unlockdragon[] = "g_unlockdragon";

// Resource grants in batches.
inline constexpr char b_getall[] = "b_getall";
inline constexpr char b_add[] = "b_add";
inline constexpr char b_reduce[] = "b_reduce";
inline constexpr char b_addbatch[] = "b_addbatch";

// Bag items and equipment.
inline constexpr char c_getall[] = "c_getall";
inline constexpr char c_add[] = "c_add";
inline constexpr char c_reduce[] = "c_reduce";
inline constexpr char c_upkitbag[] = "c_upkitbag";
inline constexpr char c_batchreduce[] = "c_batchreduce";
inline constexpr char c_setadditionbysn[] = "c_setadditionbysn";
inline constexpr char c_explain[] = "c_explain";
inline constexpr char c_addrainbow[] = "c_addrainbow";
inline constexpr char c_awakening[] = "c_awakening";
// Three lock actions exist side by side, c_lockequip, y_lockequip and h_lockequip. They are
// different texts and cannot stand in for one another; heroLockEquip of VU5TowerHeroNetwork sends
// the "y_" one.
inline constexpr char c_lockequip[] = "c_lockequip";

// Towers and heroes.
inline constexpr char y_getall[] = "y_getall";
inline constexpr char y_add[] = "y_add";
inline constexpr char y_uplev[] = "y_uplev";
inline constexpr char y_lockequip[] = "y_lockequip";
inline constexpr char y_upequip[] = "y_upequip";
inline constexpr char y_setnowequipall[] = "y_setnowequipall";
// The text has no "now" in it, although y_setnowequipall above does and the member that sends it
// is called heroResolvednowEquip. Renaming the member is harmless, but changing this text changes
// what goes to the server.
inline constexpr char y_resolvedequip[] = "y_resolvedequip";
inline constexpr char y_upeqlev[] = "y_upeqlev";
inline constexpr char y_batchsetgrade[] = "y_batchsetgrade";
inline constexpr char y_upskill[] = "y_upskill";
inline constexpr char y_clearskill[] = "y_clearskill";
inline constexpr char y_updateskin[] = "y_updateskin";

// Stage results, chapter rewards and the endless mode.
inline constexpr char s_pass[] = "s_pass";
inline constexpr char s_tiinfo[] = "s_tiinfo";
inline constexpr char s_drawtiprize[] = "s_drawtiprize";
inline constexpr char s_listcharppriz[] = "s_listcharppriz";
inline constexpr char s_getcharppriz[] = "s_getcharppriz";
// One action serves two questions. The chapter panel sends it with type 10 for the player's own
// score and rank, and with type 20 for the list of all players, so the type in the parameters
// tells the requests apart, not the action.
inline constexpr char s_sinfiniteinfo[] = "s_sinfiniteinfo";
inline constexpr char s_buyfight[] = "s_buyfight";

// Action points and entering a fight.
inline constexpr char t_naturefood[] = "t_naturefood";
inline constexpr char t_buyfood[] = "t_buyfood";
inline constexpr char t_getint[] = "t_getint";
inline constexpr char t_buychk[] = "t_buychk";
inline constexpr char t_fight[] = "t_fight";

// Activities and rebates.
inline constexpr char r_lsall[] = "r_lsall";
inline constexpr char r_con[] = "r_con";
inline constexpr char r_prize[] = "r_prize";
inline constexpr char r_receiveinfo[] = "r_receiveinfo";
inline constexpr char r_getprize[] = "r_getprize";

// Research, quests, tasks, sign-in, reminders, rankings and other small features.
inline constexpr char o_inviteadd[] = "o_inviteadd";
inline constexpr char o_lmtactme[] = "o_lmtactme";
inline constexpr char o_lmtactprize[] = "o_lmtactprize";
inline constexpr char o_addresearch[] = "o_addresearch";
inline constexpr char o_buytech[] = "o_buytech";
inline constexpr char o_cleartech[] = "o_cleartech";
inline constexpr char o_buyresearch[] = "o_buyresearch";
inline constexpr char o_buygold[] = "o_buygold";
inline constexpr char o_researchbuyres[] = "o_researchbuyres";
inline constexpr char o_acode[] = "o_acode";
inline constexpr char o_achievels[] = "o_achievels";
inline constexpr char o_achieveget[] = "o_achieveget";
inline constexpr char o_questme[] = "o_questme";
inline constexpr char o_questprize[] = "o_questprize";
inline constexpr char o_beilingmuyu[] = "o_beilingmuyu";
inline constexpr char o_hold[] = "o_hold";
inline constexpr char o_oldorder[] = "o_oldorder";
// The four task actions from here to o_taskboxprize serve the commission panel through
// VU5TaskNetwork. The tavern's list uses the "d_" actions further down, so a change to one set
// leaves the other as it was.
inline constexpr char o_taskinfo[] = "o_taskinfo";
// Sent by updateNewTask, whose name does not show that a prize is meant.
inline constexpr char o_taskprize[] = "o_taskprize";
inline constexpr char o_taskplus[] = "o_taskplus";
inline constexpr char o_taskboxprize[] = "o_taskboxprize";
inline constexpr char o_remind[] = "o_remind";
inline constexpr char o_signinfo[] = "o_signinfo";
inline constexpr char o_dosign[] = "o_dosign";
inline constexpr char o_sort[] = "o_sort";

// Weekly sign-in and tavern commissions.
inline constexpr char d_getsigninfo[] = "d_getsigninfo";
inline constexpr char d_getsignprize[] = "d_getsignprize";
// The ending "getme" occurs under six prefixes: d, l, q, m, a and h. A log or a search needs the
// whole text, because the ending alone does not tell which feature asked.
inline constexpr char d_getme[] = "d_getme";
inline constexpr char d_add[] = "d_add";
inline constexpr char d_prise[] = "d_prise";
inline constexpr char d_uptask[] = "d_uptask";
inline constexpr char d_finish[] = "d_finish";

// Slot machine.
inline constexpr char v_getslotinfo[] = "v_getslotinfo";
inline constexpr char v_starttherod[] = "v_starttherod";
inline constexpr char v_changeslotinto[] = "v_changeslotinto";

// Card dungeon.
inline constexpr char k_upcardskill[] = "k_upcardskill";
inline constexpr char k_settlement[] = "k_settlement";
inline constexpr char k_keeprecord[] = "k_keeprecord";
inline constexpr char k_getrecord[] = "k_getrecord";
inline constexpr char k_getdungeoninfo[] = "k_getdungeoninfo";
inline constexpr char k_sendprizerecord[] = "k_sendprizerecord";
inline constexpr char k_gethistory[] = "k_gethistory";

// Chests, keys and chips.
inline constexpr char l_draw[] = "l_draw";
inline constexpr char l_getme[] = "l_getme";
inline constexpr char l_ldrawiteminfo[] = "l_ldrawiteminfo";
inline constexpr char l_buylkey[] = "l_buylkey";
inline constexpr char l_buychip[] = "l_buychip";

// Lucky wheel.
inline constexpr char n_getrotary[] = "n_getrotary";
inline constexpr char n_getreward[] = "n_getreward";

// Cross-server war.
inline constexpr char i_getmeinfo[] = "i_getmeinfo";
inline constexpr char i_tosignup[] = "i_tosignup";
inline constexpr char i_uploadsquad[] = "i_uploadsquad";
inline constexpr char i_panelinformation[] = "i_panelinformation";
// The war spells its fight actions "startfighting" and "endfighting", while the arena and the
// group fights use "startfight" and "endfight". Swapping the prefix of one of those therefore
// gives no valid name here.
inline constexpr char i_startfighting[] = "i_startfighting";
inline constexpr char i_endfighting[] = "i_endfighting";
inline constexpr char i_getsort[] = "i_getsort";
inline constexpr char i_getmysupport[] = "i_getmysupport";
inline constexpr char i_dobet[] = "i_dobet";
inline constexpr char i_crosslistinfo[] = "i_crosslistinfo";
inline constexpr char i_getfightls[] = "i_getfightls";
inline constexpr char i_prompttime[] = "i_prompttime";

// Shop.
inline constexpr char q_getme[] = "q_getme";
inline constexpr char q_buy[] = "q_buy";
// Sent by changeShopItem; neither name can be derived from the other, so the link is found in
// VU5ShopNetwok alone.
inline constexpr char q_handref[] = "q_handref";
inline constexpr char q_stealfail[] = "q_stealfail";
inline constexpr char q_buyfestival[] = "q_buyfestival";
inline constexpr char q_buybossstore[] = "q_buybossstore";
// Easily swapped with q_buybossstore, and the compiler would not notice: buyBossStoreEquip sends
// this one and buyBossStore the other.
inline constexpr char q_buybossitem[] = "q_buybossitem";

// Mail.
inline constexpr char m_getme[] = "m_getme";
inline constexpr char m_read[] = "m_read";
inline constexpr char m_getatt[] = "m_getatt";

// Arena.
inline constexpr char p_test[] = "p_test";
inline constexpr char p_setformation[] = "p_setformation";
inline constexpr char p_info[] = "p_info";
inline constexpr char p_endfight[] = "p_endfight";
inline constexpr char p_startfight[] = "p_startfight";
inline constexpr char p_fightls[] = "p_fightls";
inline constexpr char p_getprize[] = "p_getprize";

// Group player versus player.
inline constexpr char e_info[] = "e_info";
inline constexpr char e_getprize[] = "e_getprize";
// Six endings are shared with the arena's "p_" actions: info, getprize, setformation, fightls,
// startfight and endfight. Code copied from one feature to the other must change the prefix in
// each of them.
inline constexpr char e_setformation[] = "e_setformation";
inline constexpr char e_fightls[] = "e_fightls";
inline constexpr char e_startfight[] = "e_startfight";
inline constexpr char e_getteamsort[] = "e_getteamsort";
inline constexpr char e_endfight[] = "e_endfight";
inline constexpr char e_teamdetail[] = "e_teamdetail";
inline constexpr char e_adprizeinfo[] = "e_adprizeinfo";
inline constexpr char e_getadprize[] = "e_getadprize";

// Recharge, month and week cards, daily prizes.
inline constexpr char a_recharge[] = "a_recharge";
inline constexpr char a_cvrecharge[] = "a_cvrecharge";
inline constexpr char a_longls[] = "a_longls";
inline constexpr char a_longprize[] = "a_longprize";
inline constexpr char a_getme[] = "a_getme";
inline constexpr char a_dailyprize[] = "a_dailyprize";

// Camp rebates and the endless-mode check.
inline constexpr char h_getme[] = "h_getme";
inline constexpr char h_checktiinfinite[] = "h_checktiinfinite";

// World boss.
inline constexpr char j_getinfo[] = "j_getinfo";
inline constexpr char j_postscore[] = "j_postscore";
inline constexpr char j_scoresort[] = "j_scoresort";
inline constexpr char j_startfight[] = "j_startfight";

// Actions with no request method of their own: they travel under the tag of a related one.
inline constexpr char f_keysendfood[] = "f_keysendfood";
inline constexpr char f_keygetfood[] = "f_keygetfood";
inline constexpr char h_lockequip[] = "h_lockequip";
// The sole action with the prefix "w", and a different text from s_pass of the stage results.
inline constexpr char w_pass[] = "w_pass";

} // namespace api
