// One line of Chinese per drawing, saying what the painter puts on the canvas, for learners who listen
// to the trainer with a screen reader. A drawing's number goes in where the line holds %1.
#include "PicturePainter.h"

#include <QHash>
#include <cmath>

namespace bankpictures {
namespace {

// How the number of a drawing reads in its line.
enum class Unit { None, Plain, Metres };

struct Line
{
    const char* text;
    Unit unit = Unit::None;
};

const QHash<QString, Line>& lines()
{
    static const QHash<QString, Line> table = [] {
        const std::initializer_list<std::pair<const char*, Line>> rows = {
            // Warning signs: yellow triangles with a black border.
            {"sign:warn_crossroads", {"警告标志：十字交叉路口，黄色三角形内一个黑色十字"}},
            {"sign:warn_t_junction", {"警告标志：T形交叉路口，黄色三角形内一个T形"}},
            {"sign:warn_sharp_left", {"警告标志：向左急弯路，黄色三角形内向左急弯的箭头"}},
            {"sign:warn_sharp_right", {"警告标志：向右急弯路，黄色三角形内向右急弯的箭头"}},
            {"sign:warn_winding", {"警告标志：连续弯路，黄色三角形内弯曲的线"}},
            {"sign:warn_steep_down", {"警告标志：下陡坡，黄色三角形内汽车沿斜坡向下"}},
            {"sign:warn_steep_up", {"警告标志：上陡坡，黄色三角形内汽车沿斜坡向上"}},
            {"sign:warn_narrow_both", {"警告标志：两侧变窄，黄色三角形内两边向中间收窄的路"}},
            {"sign:warn_narrow_bridge", {"警告标志：窄桥，黄色三角形内变窄的桥面"}},
            {"sign:warn_two_way", {"警告标志：双向交通，黄色三角形内一上一下两个箭头"}},
            {"sign:warn_pedestrians", {"警告标志：注意行人，黄色三角形内一个行走的人"}},
            {"sign:warn_children", {"警告标志：注意儿童，黄色三角形内两个奔跑的儿童"}},
            {"sign:warn_animals", {"警告标志：注意牲畜，黄色三角形内一头牛"}},
            {"sign:warn_signals", {"警告标志：注意信号灯，黄色三角形内红黄绿三个灯"}},
            {"sign:warn_falling_rocks", {"警告标志：注意落石，黄色三角形内山坡上滚落的石块"}},
            {"sign:warn_crosswind", {"警告标志：注意横风，黄色三角形内一面被风吹起的旗"}},
            {"sign:warn_slippery", {"警告标志：易滑，黄色三角形内打滑的汽车和弯曲的车辙"}},
            {"sign:warn_village", {"警告标志：村庄，黄色三角形内几座房屋"}},
            {"sign:warn_tunnel", {"警告标志：隧道，黄色三角形内隧道洞口"}},
            {"sign:warn_rail_unguarded", {"警告标志：无人看守铁道路口，黄色三角形内一列火车"}},
            {"sign:warn_rail_guarded", {"警告标志：有人看守铁道路口，黄色三角形内一段栅栏"}},
            {"sign:warn_roadworks", {"警告标志：施工，黄色三角形内一个挖土的工人"}},
            {"sign:warn_danger", {"警告标志：注意危险，黄色三角形内一个感叹号"}},
            {"sign:warn_accident", {"警告标志：事故易发路段，黄色三角形内两辆相撞的汽车"}},
            {"sign:warn_slow", {"警告标志：慢行，黄色三角形内写着“慢”字"}},
            {"sign:warn_non_motor", {"警告标志：注意非机动车，黄色三角形内一辆自行车"}},
            // Prohibition signs.
            {"sign:stop", {"禁令标志：停车让行，红色八角形，中间白色“停”字"}},
            {"sign:yield", {"禁令标志：减速让行，顶角朝下的倒三角形，中间写“让”字"}},
            {"sign:meet_yield", {"禁令标志：会车让行，红圈白底，一红一黑两个相对的箭头"}},
            {"sign:no_through", {"禁令标志：禁止通行，红圈白底，中间空白"}},
            {"sign:no_entry", {"禁令标志：禁止驶入，红色圆形中间一条白色横杠"}},
            {"sign:no_motor_vehicles", {"禁令标志：禁止机动车驶入，红圈白底内一辆汽车"}},
            {"sign:no_trucks", {"禁令标志：禁止载货汽车驶入，红圈白底内一辆货车"}},
            {"sign:no_motorcycles", {"禁令标志：禁止摩托车驶入，红圈白底内一辆摩托车"}},
            {"sign:no_non_motor", {"禁令标志：禁止非机动车进入，红圈白底内一辆自行车"}},
            {"sign:no_pedestrians", {"禁令标志：禁止行人进入，红圈白底内一个行走的人，红色斜杠"}},
            {"sign:no_left_turn", {"禁令标志：禁止向左转弯，红圈内向左转弯的箭头，红色斜杠"}},
            {"sign:no_right_turn", {"禁令标志：禁止向右转弯，红圈内向右转弯的箭头，红色斜杠"}},
            {"sign:no_straight", {"禁令标志：禁止直行，红圈内向上的直行箭头，红色斜杠"}},
            {"sign:no_u_turn", {"禁令标志：禁止掉头，红圈内掉头的箭头，红色斜杠"}},
            {"sign:no_overtaking", {"禁令标志：禁止超车，红圈内一红一黑两辆并排的汽车"}},
            {"sign:end_no_overtaking", {"禁令标志：解除禁止超车，白底灰色两辆汽车，黑色斜线划过"}},
            {"sign:no_parking", {"禁令标志：禁止停车，蓝底红圈，红色叉形"}},
            {"sign:no_long_parking", {"禁令标志：禁止长时停车，蓝底红圈，一条红色斜杠"}},
            {"sign:no_horn", {"禁令标志：禁止鸣喇叭，红圈内一个喇叭，红色斜杠"}},
            {"sign:speed_limit", {"禁令标志：限制速度，红圈白底，数字 %1，最高时速 %1 公里", Unit::Plain}},
            {"sign:end_speed_limit", {"禁令标志：解除限制速度 %1 公里每小时，白底灰色数字，黑色斜线划过", Unit::Plain}},
            {"sign:height_limit", {"禁令标志：限制高度 %1 米，红圈白底，上下两个三角指向数字", Unit::Plain}},
            {"sign:width_limit", {"禁令标志：限制宽度 %1 米，红圈白底，左右两个三角指向数字", Unit::Plain}},
            {"sign:weight_limit", {"禁令标志：限制质量 %1 吨，红圈白底内数字", Unit::Plain}},
            {"sign:stop_check", {"禁令标志：停车检查，红圈白底，写着“检查”"}},
            // Mandatory signs: blue discs with white symbols.
            {"sign:go_straight", {"指示标志：直行，蓝色圆形内白色向上箭头"}},
            {"sign:turn_left", {"指示标志：向左转弯，蓝色圆形内白色左转箭头"}},
            {"sign:turn_right", {"指示标志：向右转弯，蓝色圆形内白色右转箭头"}},
            {"sign:straight_or_left", {"指示标志：直行和向左转弯，蓝色圆形内直行和左转两个箭头"}},
            {"sign:straight_or_right", {"指示标志：直行和向右转弯，蓝色圆形内直行和右转两个箭头"}},
            {"sign:left_or_right", {"指示标志：向左和向右转弯，蓝色圆形内分向左右的箭头"}},
            {"sign:keep_right", {"指示标志：靠右侧道路行驶，蓝色圆形内斜向右下的箭头"}},
            {"sign:keep_left", {"指示标志：靠左侧道路行驶，蓝色圆形内斜向左下的箭头"}},
            {"sign:roundabout", {"指示标志：环岛行驶，蓝色圆形内三个首尾相接的环形箭头"}},
            {"sign:horn", {"指示标志：鸣喇叭，蓝色圆形内一个白色喇叭"}},
            {"sign:min_speed", {"指示标志：最低限速 %1 公里每小时，蓝色圆形内白色数字 %1", Unit::Plain}},
            {"sign:walk", {"指示标志：步行，蓝色圆形内一个行走的人"}},
            {"sign:motor_lane", {"指示标志：机动车行驶，蓝色圆形内一辆白色汽车"}},
            {"sign:non_motor_lane", {"指示标志：非机动车行驶，蓝色圆形内一辆白色自行车"}},
            {"sign:u_turn_allowed", {"指示标志：允许掉头，蓝色圆形内白色掉头箭头"}},
            // Guide signs.
            {"sign:parking", {"指路标志：停车场，蓝色方牌上白色字母 P"}},
            {"sign:emergency_phone", {"指路标志：紧急电话，蓝色方牌上一部电话"}},
            {"sign:service_area", {"指路标志：服务区，绿色方牌上加油、餐饮等图案"}},
            {"sign:expressway_start", {"指路标志：高速公路起点，绿色牌子上高速公路图案"}},
            {"sign:exit_ahead", {"指路标志：出口预告，绿色牌子，前方出口"}},
            {"sign:emergency_lane", {"指路标志：应急车道，绿色牌子指向右侧应急车道"}},
            {"sign:bus_lane", {"指示标志：公交线路专用车道，蓝色牌子上一辆公交车"}},
            {"sign:one_way", {"指示标志：单行路，蓝色长方形牌子上白色箭头"}},
            // Road works.
            {"sign:works_ahead", {"道路施工标志：前方施工 %1，黄色牌子上一个挖土的工人", Unit::Metres}},
            {"sign:road_closed", {"道路施工标志：道路封闭 %1，黄色牌子上红白相间的路栏", Unit::Metres}},
            {"sign:left_lane_closed", {"道路施工标志：左道封闭 %1，黄色牌子上左侧车道被封", Unit::Metres}},
            {"sign:right_lane_closed", {"道路施工标志：右道封闭 %1，黄色牌子上右侧车道被封", Unit::Metres}},
            {"sign:centre_lane_closed", {"道路施工标志：中间封闭 %1，三条车道中间一条被封", Unit::Metres}},
            {"sign:detour_left", {"道路施工标志：向左改道，黄色牌子上向左绕行的箭头"}},
            {"sign:detour_right", {"道路施工标志：向右改道，黄色牌子上向右绕行的箭头"}},
            {"sign:vehicles_slow", {"道路施工标志：车辆慢行，黄色牌子上写着“车辆慢行”"}},
            {"sign:work_zone", {"作业区标志：施工，橙色三角形内一个挖土的工人"}},
            {"sign:work_lanes_reduce", {"作业区标志：车道数变少，橙色三角形内车道收窄"}},
            {"sign:traffic_cones", {"驾驶人视角：一排锥形交通标斜着封闭道路右侧"}},
            {"sign:work_barrier", {"驾驶人视角：施工路栏横在路上，上面有一盏警示灯"}},
            // Auxiliary plates.
            {"sign:aux_time_range", {"禁止载货汽车驶入标志，下方辅助标志写着 7:00-19:00"}},
            {"sign:aux_time_parking", {"禁止停车标志，下方辅助标志写着 8:00-20:00"}},
            {"sign:aux_except_bus", {"禁止向左转弯标志，下方辅助标志写着“除公交车外”"}},
            {"sign:aux_vehicle_type", {"禁止直行标志，下方辅助标志画着一辆货车"}},
            {"sign:aux_distance_ahead", {"注意落石标志，下方辅助标志写着“前方 %1 米”", Unit::Plain}},
            {"sign:aux_area_arrows", {"禁止停车标志，下方辅助标志是左右箭头和 %1 米，表示区域范围", Unit::Plain}},
            {"sign:aux_school", {"注意儿童标志，下方辅助标志写着“学校”"}},
            {"sign:aux_accident", {"注意危险标志，下方辅助标志写着“事故多发路段”"}},
            {"sign:aux_combined", {"禁止掉头标志，下方辅助标志写着 7:30-9:00 并画着一辆货车"}},
            {"sign:aux_reason_landslide", {"禁止通行标志，下方辅助标志写着“坍方”"}},
            {"sign:aux_customs", {"停车检查标志，下方辅助标志写着“海关”"}},
            // Tourist signs.
            {"sign:tourist_direction", {"旅游区标志：棕色牌子，青山风景区，一座亭子和方向箭头"}},
            {"sign:tourist_distance", {"旅游区标志：棕色牌子，青山风景区 %1 公里", Unit::Plain}},
            {"sign:tourist_info", {"旅游区标志：问询处，棕色牌子上一个问号"}},
            {"sign:tourist_hiking", {"旅游区标志：徒步，棕色牌子上一个背包行走的人"}},
            {"sign:tourist_cableway", {"旅游区标志：索道，棕色牌子上一个缆车"}},
            {"sign:tourist_camping", {"旅游区标志：野营地，棕色牌子上一顶帐篷"}},
            {"sign:tourist_swimming", {"旅游区标志：游泳，棕色牌子上一个游泳的人"}},
            {"sign:tourist_boating", {"旅游区标志：划船，棕色牌子上一条小船"}},
            // More guide signs.
            {"sign:exit_notice", {"高速公路指路标志：出口预告，绿色牌子写着东城、北苑，出口 %1", Unit::Metres}},
            {"sign:exit", {"高速公路指路标志：出口，绿色牌子写着东城，箭头指向右上方"}},
            {"sign:next_exit", {"高速公路指路标志：下一出口 %1 公里，绿色牌子", Unit::Plain}},
            {"sign:place_distance", {"高速公路指路标志：地点距离，南湖 18 公里，东城 56 公里，北京 235 公里"}},
            {"sign:etc_lane", {"高速公路指路标志：ETC 专用车道，牌子上一个向下的箭头"}},
            {"sign:service_area_notice", {"高速公路指路标志：服务区 %1，有加油、餐饮和停车图案", Unit::Metres}},
            {"sign:parking_area_notice", {"高速公路指路标志：停车区 %1", Unit::Metres}},
            {"sign:toll_station_notice", {"高速公路指路标志：收费站 %1", Unit::Metres}},
            {"sign:expressway_phone", {"高速公路指路标志：紧急电话，绿色牌子上一部电话"}},
            {"sign:distance_confirm", {"高速公路指路标志：车距确认 %1 米，绿色牌子", Unit::Plain}},
            {"sign:expressway_end_notice", {"高速公路指路标志：高速公路终点预告 %1", Unit::Metres}},
            {"sign:emergency_bay", {"高速公路指路标志：紧急停车带"}},
            {"sign:exit_lane_guide", {"高速公路门架指路标志：左侧两条车道去北京，最右侧车道是东城出口"}},
            {"sign:junction_notice", {"指路标志：交叉路口预告，蓝色牌子，直行东城，左转南湖，右转北苑，前方 300 米"}},
            {"sign:entrance_notice",
             {"指路标志：高速公路入口预告，蓝色牌子上绿色高速图案、入口箭头和 %1", Unit::Metres}},
            {"sign:gas_station", {"指路标志：加油站，蓝色牌子上一台加油机"}},
            // Signal lights.
            {"light:red", {"信号灯：一组红黄绿圆形信号灯，红灯亮"}},
            {"light:yellow", {"信号灯：一组红黄绿圆形信号灯，黄灯亮"}},
            {"light:green", {"信号灯：一组红黄绿圆形信号灯，绿灯亮"}},
            {"light:left_red", {"信号灯：左转箭头灯为红色，旁边的圆形绿灯亮"}},
            {"light:left_green", {"信号灯：左转箭头灯为绿色"}},
            {"light:right_green", {"信号灯：右转箭头灯为绿色"}},
            {"light:right_red", {"信号灯：右转箭头灯为红色"}},
            {"light:lane_red_x", {"车道信号灯：红色叉形灯亮，本车道禁止通行"}},
            {"light:lane_green_arrow", {"车道信号灯：绿色向下箭头灯亮，本车道准许通行"}},
            {"light:ped_red", {"人行横道信号灯：红色站立的人形灯亮"}},
            {"light:ped_green", {"人行横道信号灯：绿色行走的人形灯亮"}},
            {"light:flash_yellow", {"信号灯：黄灯闪烁"}},
            // Hand signals.
            {"hand:stop", {"交通警察手势：停止信号，左臂向上直伸，掌心向前"}},
            {"hand:straight", {"交通警察手势：直行信号，两臂向左右平伸"}},
            {"hand:left", {"交通警察手势：左转弯信号，右臂向前平伸，左臂摆动"}},
            {"hand:left_wait", {"交通警察手势：左转弯待转信号，左臂向左下方伸出，掌心向下"}},
            {"hand:right", {"交通警察手势：右转弯信号，左臂向前平伸，右臂摆动"}},
            {"hand:lane_change", {"交通警察手势：变道信号，右臂向前平伸后向左水平摆动"}},
            {"hand:slow", {"交通警察手势：减速慢行信号，右臂向右前方伸出，掌心向下"}},
            {"hand:pull_over", {"交通警察手势：示意车辆靠边停车信号，左臂向前上方伸出，右臂摆动"}},
            // Dashboard lamps.
            {"lamp:oil_pressure", {"仪表指示灯：红色机油压力报警灯，一个油壶和油滴"}},
            {"lamp:coolant_temp", {"仪表指示灯：红色冷却液温度报警灯，一支温度计浸在水波中"}},
            {"lamp:battery", {"仪表指示灯：红色充电指示灯，一个蓄电池"}},
            {"lamp:brake", {"仪表指示灯：红色制动系统报警灯，圆圈中一个感叹号，两侧各有一段弧线"}},
            {"lamp:seatbelt", {"仪表指示灯：红色安全带未系提示灯，一个系着安全带的人"}},
            {"lamp:door_open", {"仪表指示灯：红色车门未关提示灯，俯视的汽车轮廓，车门向两侧张开"}},
            {"lamp:airbag", {"仪表指示灯：红色安全气囊故障灯，坐着的人前方一个气囊"}},
            {"lamp:abs", {"仪表指示灯：黄色 ABS 防抱死故障灯，圆圈中写着 ABS"}},
            {"lamp:fuel_low", {"仪表指示灯：黄色燃油不足提示灯，一台加油机"}},
            {"lamp:engine_check", {"仪表指示灯：黄色发动机故障灯，一个发动机轮廓"}},
            {"lamp:washer_fluid", {"仪表指示灯：黄色风窗洗涤液不足提示灯，风窗上喷出的水点，下方一条波浪线"}},
            {"lamp:rear_defrost", {"仪表指示灯：黄色后风窗除霜灯，长方形窗上三条波浪箭头"}},
            {"lamp:front_defrost", {"仪表指示灯：黄色前风窗除霜灯，扇形窗上三条波浪箭头"}},
            {"lamp:tire_pressure", {"仪表指示灯：黄色胎压报警灯，轮胎截面中一个感叹号"}},
            {"lamp:high_beam", {"仪表指示灯：蓝色远光灯指示灯，灯形向前射出水平光线"}},
            {"lamp:low_beam", {"仪表指示灯：绿色近光灯指示灯，灯形向前下方射出光线"}},
            {"lamp:front_fog", {"仪表指示灯：绿色前雾灯指示灯，灯形光线被一条波浪线穿过"}},
            {"lamp:rear_fog", {"仪表指示灯：黄色后雾灯指示灯，灯形水平光线被一条波浪线穿过"}},
            {"lamp:position", {"仪表指示灯：绿色示廓灯指示灯，两个背对的小灯"}},
            {"lamp:turn_signals", {"仪表指示灯：绿色左右转向指示灯，两个相背的箭头"}},
            {"lamp:hazard", {"危险报警闪光灯按钮：红色三角形"}},
            // Road markings.
            {"marking:single_yellow_solid", {"路面标线：道路中间一条黄色实线"}},
            {"marking:double_yellow_solid", {"路面标线：道路中间两条黄色实线"}},
            {"marking:yellow_broken", {"路面标线：道路中间一条黄色虚线"}},
            {"marking:yellow_solid_broken", {"路面标线：道路中间黄色虚实线，本车一侧为实线"}},
            {"marking:white_broken", {"路面标线：同向车道之间的白色虚线"}},
            {"marking:white_solid", {"路面标线：同向车道之间的白色实线"}},
            {"marking:crosswalk", {"路面标线：人行横道线，一道道白色粗线"}},
            {"marking:crosswalk_ahead", {"路面标线：人行横道预告，路面上白色菱形"}},
            {"marking:stop_line", {"路面标线：路口前的白色停止线"}},
            {"marking:yield_line", {"路面标线：减速让行线，两条白色虚线和一个倒三角"}},
            {"marking:stop_yield_line", {"路面标线：停车让行线，两条白色实线和“停”字"}},
            {"marking:guide_arrows", {"路面标线：导向车道箭头，左转、直行、右转车道各有箭头"}},
            {"marking:left_waiting_area", {"路面标线：左弯待转区，路口内两条弧形白色虚线围成的区域"}},
            {"marking:yellow_grid", {"路面标线：黄色网状线，禁止停车"}},
            {"marking:bus_lane", {"路面标线：公交专用车道，黄色虚线和“公交专用”字样"}},
            {"marking:curb_yellow_solid", {"路面标线：路缘黄色实线，禁止停车"}},
            {"marking:curb_yellow_broken", {"路面标线：路缘黄色虚线，禁止长时停车"}},
            {"marking:speed_bumps_lines", {"路面标线：减速标线，横过车道的一组白色线"}},
            {"marking:emergency_lane", {"路面标线：高速公路右侧白色实线隔出的应急车道"}},
            {"marking:distance_check", {"路面标线：车距确认线，车道上一段段白色横线"}},
            // Scenes: the learner's vehicle is always red.
            {"scene:crossroads_left_turn", {"俯视图：十字路口，红色本车左转，对面一辆车直行"}},
            {"scene:crossroads_right_turn", {"俯视图：十字路口，红色本车右转，人行横道上有行人"}},
            {"scene:overtake", {"俯视图：红色本车准备从左侧超越前方货车，中心线为虚线"}},
            {"scene:overtake_solid", {"俯视图：红色本车准备从左侧超越前方货车，中心线为实线"}},
            {"scene:roundabout", {"俯视图：红色本车准备进入环岛，环岛内已有一辆车"}},
            {"scene:school_bus", {"俯视图：黄色校车停靠，红灯闪亮，红色本车在其后方"}},
            {"scene:crosswalk_pedestrian", {"俯视图：行人正在走人行横道，红色本车驶近"}},
            {"scene:rail_crossing", {"俯视图：铁路道口两侧栏杆已放下，红色本车在道口前等候"}},
            {"scene:narrow_bridge", {"俯视图：河上窄桥，对面来车已在桥上，红色本车在桥头"}},
            {"scene:uphill_meet", {"俯视图：靠山的狭窄坡路，一辆车下坡，红色本车上坡，两车相会"}},
            {"scene:expressway_merge", {"俯视图：红色本车在加速车道上准备汇入高速公路"}},
            {"scene:expressway_exit", {"俯视图：红色本车经减速车道驶离高速公路"}},
            {"scene:emergency_lane", {"俯视图：高速公路上一辆车开着危险报警灯停在应急车道，车后放着三角警告牌"}},
            {"scene:breakdown_triangle", {"侧视图：故障车开着危险报警灯停在路边，车后一段距离放着三角警告牌"}},
            {"scene:tunnel", {"驾驶人视角：前方是隧道入口"}},
            {"scene:fog", {"驾驶人视角：雾中的道路，前车只隐约可见"}},
            {"scene:rain", {"驾驶人视角：雨水打在风窗玻璃上"}},
            {"scene:snow", {"驾驶人视角：积雪覆盖的道路"}},
            {"scene:night_meet", {"驾驶人视角：夜间对面来车开着前照灯"}},
            {"scene:flooded_road", {"驾驶人视角：前方路面被浑水淹没，路边立着标杆"}},
            {"scene:motorcycle_passenger", {"侧视图：一辆红色摩托车载着一名乘客，驾驶人和乘客都戴着头盔"}},
            {"scene:traffic_jam", {"俯视图：路口车辆排队，红色本车停在停止线后"}},
            {"scene:first_aid", {"侧视图：一人跪在躺着的伤员身旁救护，旁边放着急救箱"}},
            {"scene:bus_expressway_lane", {"俯视图：三车道高速公路，红色客车行驶在最右侧车道"}},
            {"scene:bus_stop_bay", {"俯视图：红色客车停在港湾式停靠站，乘客在站台等候"}},
            {"scene:bus_right_turn_cyclist", {"俯视图：红色客车右转，右侧旁边有一名骑自行车的人"}},
            {"scene:truck_right_turn_cyclist", {"俯视图：红色货车右转，右侧旁边有一名骑自行车的人"}},
            {"scene:truck_expressway_lane", {"俯视图：红色货车行驶在高速公路最右侧车道"}},
            {"scene:truck_people_in_cargo", {"俯视图：红色货车的车厢里坐着人"}},
            {"scene:truck_over_width_load", {"俯视图：红色货车装载的货物从两侧伸出车厢"}},
            {"scene:car_towing_trailer", {"俯视图：红色小车牵引一辆轻型房车挂车"}},
            {"scene:moto_expressway_lane", {"俯视图：红色摩托车行驶在最右侧车道"}},
            {"scene:moto_overtake", {"俯视图：红色摩托车从左侧超越小车，在小车前方远处驶回原车道"}},
            {"scene:moto_weaving_queue", {"俯视图：红色摩托车在排队的汽车之间穿插"}},
            {"scene:moto_left_turn", {"俯视图：红色摩托车左转，对面一辆车直行"}},
            {"scene:moto_non_motor_lane", {"俯视图：红色摩托车驶入有路缘石隔开的非机动车道，道内有骑自行车的人"}},
            {"scene:expressway_left_lane", {"俯视图：红色小车行驶在高速公路最左侧车道"}},
            {"scene:following_distance", {"俯视图：同一车道前后两辆车，两车之间的距离被标出"}},
            {"scene:ev_charging", {"侧视图：一辆红色电动汽车停在充电桩旁，接着充电线"}},
            {"scene:moto_overtake_solid", {"俯视图：红色摩托车跟在货车后方，中心线为实线"}},
            {"scene:moto_crosswalk", {"俯视图：行人正在走人行横道，红色摩托车驶近"}},
            {"scene:moto_school_bus", {"俯视图：红色摩托车跟在停靠的校车后方"}},
            {"scene:moto_rail_crossing", {"俯视图：红色摩托车在铁路道口前，栏杆已放下"}},
            {"scene:moto_roundabout", {"俯视图：红色摩托车准备进入环岛，环岛内已有一辆车"}},
            {"scene:moto_left_turn_path", {"俯视图：红色摩托车左转，从路口中心点左侧绕过"}},
            {"scene:moto_queue_filtering", {"俯视图：红色摩托车从两列排队车辆之间向停止线挤行"}},
            {"scene:moto_sidewalk_parking", {"俯视图：红色摩托车横停在人行道上，路边摩托车停车位空着"}},
            {"scene:moto_door_zone", {"俯视图：红色摩托车经过路边停放的汽车，一辆车的车门正在打开"}},
            {"scene:moto_bus_stop_pedestrian", {"俯视图：红色摩托车经过停站的公交车，一名乘客从车前走出"}},
            {"scene:moto_gravel_bend", {"俯视图：右转弯道内侧撒有砂石，红色摩托车驶近"}},
            {"scene:moto_bend_sightline", {"俯视图：左转弯道，浅色虚线表示骑车人的视线看向弯道出口"}},
            {"scene:moto_oncoming_left_turn", {"俯视图：红色摩托车直行，对面一辆车正在左转穿过"}},
            {"scene:moto_behind_left_turner", {"俯视图：红色摩托车跟在一辆打左转灯准备驶入支路的车后方"}},
            {"scene:moto_oblique_tracks", {"俯视图：湿滑的铁轨斜穿道路，摩托车路线几乎垂直地通过铁轨"}},
            {"scene:moto_meet_lorry", {"俯视图：红色摩托车与对面驶来的大货车相会，画出货车带起的气流"}},
            {"scene:ev_moto_charging", {"俯视图：有顶棚的室外充电区，一辆电动摩托车接着充电桩"}},
            {"scene:moto_fog", {"骑车人视角：越过车把和后视镜看到雾中的道路"}},
            {"scene:moto_rain", {"骑车人视角：越过车把看到下雨的道路"}},
            {"scene:moto_night_meet", {"骑车人视角：夜间对面来车开着前照灯"}},
            {"scene:moto_flooded_road", {"骑车人视角：越过车把看到前方路面被积水淹没"}},
            {"scene:moto_passenger_top", {"俯视图：红色摩托车载着一名乘客行驶在城市道路右侧车道"}},
            {"scene:moto_blowout", {"俯视图：红色摩托车前轮爆胎，路线保持直行减速，再驶上砂石路肩"}},
            {"scene:moto_brake_fail_ramp", {"侧视图：摩托车驶下长下坡，路线离开道路进入砂石避险车道"}},
            {"scene:moto_wet_manholes", {"俯视图：雨中湿滑的车道上有井盖、钢板和路面箭头，路线从旁边绕过"}},
            {"scene:moto_expressway_exit", {"俯视图：红色摩托车打右转灯驶入高速公路出口的减速车道"}},
            {"scene:moto_helmet_strap", {"骑车人戴着黄色头盔，下颏带已经系好"}},
            {"scene:moto_three_up", {"俯视图：一辆两轮摩托车上坐着三个人"}},
            {"scene:truck_escape_ramp", {"侧视图：货车驶下长下坡，路线进入砂石避险车道"}},
            {"scene:truck_blind_zones",
             {"俯视图：红色货车停在停止线前准备右转，阴影标出视线盲区，右侧盲区里有一名骑自行车的人"}},
            {"scene:truck_hazmat_tanker", {"侧视图：一辆罐车，车顶有三角形“危险”标志灯，罐体贴着易燃液体标志"}},
            {"scene:truck_tarpaulin", {"侧视图：货车装载的货物盖着篷布，用绳子系在挂钩上"}},
            // Car emergencies: the number picks the situation.
            {"scene:tyre_blowout:1", {"俯视图：高速公路上红色小车左前轮爆胎，画出轮胎痕迹和车辆偏向的方向"}},
            {"scene:tyre_blowout:2", {"俯视图：高速公路上红色小车右前轮爆胎，画出轮胎痕迹和车辆偏向的方向"}},
            {"scene:tyre_blowout:3", {"俯视图：高速公路上红色小车左后轮爆胎，画出轮胎痕迹和车辆偏向的方向"}},
            {"scene:tyre_blowout:4", {"俯视图：高速公路上红色小车右后轮爆胎，画出轮胎痕迹和车辆偏向的方向"}},
            {"scene:brake_failure:1", {"俯视图：长下坡山路，右前方有避险车道，路线驶入避险车道"}},
            {"scene:brake_failure:2", {"俯视图：长下坡山路，没有避险车道，前方有一辆慢行的货车"}},
            {"scene:brake_failure:3", {"俯视图：长下坡山路，红色小车正转向驶入避险车道"}},
            {"scene:steering_failure:1",
             {"俯视图：双向道路上红色小车开着危险报警灯和制动灯，偏向中心线，对面有车驶来"}},
            {"scene:steering_failure:2", {"俯视图：高速公路上红色小车开着危险报警灯和制动灯，偏向护栏"}},
            {"scene:car_skid:1", {"俯视图：湿滑的右转弯道，红色小车车尾向左外侧甩出，画出轮胎痕迹"}},
            {"scene:car_skid:2", {"俯视图：湿滑的左转弯道，红色小车车尾向右外侧甩出，画出轮胎痕迹"}},
            {"scene:car_skid:3", {"俯视图：湿滑的右转弯道，红色小车车头向前直冲，画出轮胎痕迹"}},
            {"scene:car_skid:4", {"俯视图：压实积雪的右转弯道，红色小车车尾向左甩出，画出轮胎痕迹"}},
            {"scene:car_in_water:1", {"侧视图：红色小车落入河中，水位到车轮"}},
            {"scene:car_in_water:2", {"侧视图：红色小车落入河中，水位到车窗下沿，冒出气泡"}},
            {"scene:car_in_water:3", {"侧视图：红色小车落入河中，水已漫过发动机盖，一人正从侧窗爬出"}},
            {"scene:ev_battery_smoke", {"侧视图：电动汽车底部发光冒烟，车内人员正在离开"}},
            {"scene:hazmat_tanker:1", {"侧视图：危险品罐车在路边泄漏成一滩，旁边有风向袋，一人向上风方向离开"}},
            {"scene:hazmat_tanker:2", {"侧视图：危险品罐车停在路上，没有泄漏，红色小车在后方保持距离"}},
            // Animations.
            {"anim:flash_yellow", {"动画：信号灯的黄灯一亮一灭地闪烁"}},
            {"anim:hazard_lights", {"动画：汽车后视图，左右转向灯同时闪烁"}},
            {"anim:turn_left", {"动画：汽车后视图，左转向灯闪烁"}},
            {"anim:turn_right", {"动画：汽车后视图，右转向灯闪烁"}},
            {"anim:high_low", {"动画：驾驶人视角，前照灯远光近光交替变换"}},
            {"anim:overtake", {"动画：红色本车从左侧超车后驶回原车道"}},
            {"anim:u_turn", {"动画：红色本车从中心虚线的开口处掉头"}},
            {"anim:pedestrian", {"动画：行人走过人行横道，红色本车在停止线前等候"}},
            {"anim:hand_stop", {"动画：交通警察做停止信号手势"}},
            {"anim:hand_straight", {"动画：交通警察做直行信号手势"}},
            {"anim:hand_left", {"动画：交通警察做左转弯信号手势"}},
            {"anim:hand_left_wait", {"动画：交通警察做左转弯待转信号手势"}},
            {"anim:hand_right", {"动画：交通警察做右转弯信号手势"}},
            {"anim:hand_lane_change", {"动画：交通警察做变道信号手势"}},
            {"anim:hand_slow", {"动画：交通警察做减速慢行信号手势"}},
            {"anim:hand_pull_over", {"动画：交通警察做示意车辆靠边停车信号手势"}},
            {"anim:lane_change", {"动画：红色本车打开转向灯后变更车道"}},
            {"anim:skid", {"动画：汽车在冰面上侧滑"}},
            {"anim:moto_skid", {"动画：红色摩托车在冰面上侧滑"}},
            {"anim:moto_blowout", {"动画：红色摩托车前轮爆胎，骑车人保持直行减速，开着危险报警灯停在路肩"}},
            {"anim:moto_high_low", {"动画：骑车人视角越过车把，前照灯远光近光交替变换"}},
            {"anim:tyre_blowout", {"动画：高速公路上小车前轮爆胎向左偏，稳住方向减速，开危险报警灯驶入应急车道"}},
            {"anim:brake_failure", {"动画：开着危险报警灯的小车沿山路驶下，进入避险车道停在砂石中"}},
            {"anim:steering_failure", {"动画：双向道路上小车方向失控摇摆，开着危险报警灯和制动灯在路右侧减速停车"}},
            {"anim:rear_skid", {"动画：湿滑弯道上车尾甩出，车辆又被修正回原来的方向"}},
            {"anim:car_in_water", {"动画：侧视图，河中汽车车门外的水位不断上升"}},
        };
        QHash<QString, Line> t;
        for (const auto& [key, line] : rows)
            t.insert(QLatin1String(key), line);
        return t;
    }();
    return table;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

QString distanceText(double metres)
{
    if (metres >= 1000 && std::fmod(metres, 1000) == 0)
        return QStringLiteral("%1 公里").arg(numberText(metres / 1000));
    return QStringLiteral("%1 米").arg(numberText(metres));
}

} // namespace

QString describeDrawing(const QString& drawing)
{
    if (!isStillDrawing(drawing) && !isAnimDrawing(drawing))
        return {};
    const QHash<QString, Line>& table = lines();
    // A numbered scene has a line per situation; a numbered sign one line with its number in it.
    if (const auto exact = table.constFind(drawing); exact != table.constEnd())
        return QString::fromUtf8(exact->text);
    const QString base = drawing.section(u':', 0, 1);
    const auto it = table.constFind(base);
    if (it == table.constEnd())
        return {};
    const QString text = QString::fromUtf8(it->text);
    if (it->unit == Unit::None)
        return text;
    const double value = drawing.section(u':', 2, 2).toDouble();
    switch (it->unit) {
    case Unit::Metres:
        return text.arg(distanceText(value));
    default:
        return text.arg(numberText(value));
    }
}

} // namespace bankpictures
