#include "battle/SqGrid.h"

// TODO: the neighbourhood queries of the grid; wait for the battlefield grid and its cells.
std::vector<int> SqGrid::GetAnyBodyByRound(int, int) {
    return {};
}
std::vector<int> SqGrid::GetAlliesCountByRound(int, int) {
    return {};
}
std::vector<int> SqGrid::GetAlliesCountByRound(int, int, int, int) {
    return {};
}
std::vector<int> SqGrid::GetEnemiesCountByRound(int, int) {
    return {};
}
std::vector<int> SqGrid::GetEnemiesCountByRound(int, int, int, int) {
    return {};
}
